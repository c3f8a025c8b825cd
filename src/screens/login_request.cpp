/*
 * Gets the player's numeric id over HTTP and tells listeners whether that failed. `requestUID`
 * answers from `uid_` when it can and otherwise sends a request, whose reply ends in `onReply` or
 * `onFailure`. The id in the settings does not spare a request; it is only sent along with the
 * next one.
 */
#include "screens/login_request.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "framework/language/language.h"
#include "framework/text/converters.h"
#include "platform/net/url.h"
#include "platform/storage/settings.h"
#include "screens/game_application.h"

namespace scarecrow {
namespace {

using platform::Settings;

constexpr std::string_view kUserIdKey = "userID";
constexpr int kStatusOk = 200;

std::string loginUrl(int userId) {
  const Language& language = *Language::shared();
  return GameApplication::buildSettings().gameApiRoot + "login.php?uid=" + intToStr(userId) + "&os=android" +
         "&languageID=" + platform::percentEncode(language.getLanguageCode()) +
         "&countryID=" + platform::percentEncode(language.getCountryCode());
}

// The id as strToInt reads it, or none when its digits make a number that an int cannot hold: such a reply
// is no id that the server could have given.
std::optional<int> idIn(const std::string& body) {
  // `strtoll` sets `errno` on overflow but does not clear it, so an old ERANGE would spoil a good
  // id. "3000000000" is refused by the range check, and text without digits reads as 0, which
  // `onReply` refuses.
  errno = 0;
  const long long id = std::strtoll(body.c_str(), nullptr, 10);
  if (errno == ERANGE || !std::in_range<int>(id)) return std::nullopt;
  return static_cast<int>(id);
}

}  // namespace

void LoginRequest::requestUID() {
  if (uid_ >= 1) {
    observer.pushEvent(false);
    return;
  }
  if (busy_) return;
  const std::string url = loginUrl(Settings::get().getInt(kUserIdKey, kNoUser));
  platform::HttpClient::get().send({platform::HttpRequest::Method::kPost, url},
                                   std::bind_front(&LoginRequest::onHttpRequestCompleted, this));
}

void LoginRequest::onHttpRequestCompleted(const std::optional<platform::HttpResponse>& response) {
  const std::optional<int> id =
      response && response->status == kStatusOk ? idIn(response->body) : std::nullopt;
  if (id) {
    onReply(*id);
  } else {
    onFailure();
  }
}

void LoginRequest::onReply(int id) {
  const bool refused = id == 0 || id == kNoUser;
  if (refused) {
    // A refusal is a valid answer from the server, so it is reported without another try.
    observer.pushEvent(true);
    return;
  }
  // Stored before listeners are told, so that one that asks again is answered at once.
  uid_ = id;
  Settings::get().setInt(kUserIdKey, id);
  observer.pushEvent(false);
  --retriesLeft_;
}

void LoginRequest::onFailure() {
  // When replies arrive after `requestUID` has returned, three failures each send another request
  // and the fourth is reported.
  if (retriesLeft_ > 0) {
    requestUID();
  } else {
    observer.pushEvent(true);
  }
  --retriesLeft_;
}

}  // namespace scarecrow
