#pragma once

#include <functional>
#include <optional>

#include "framework/core/observer.h"
#include "framework/core/singlton.h"
#include "platform/net/http_client.h"

namespace scarecrow {

// Asks the game server for this player's numeric id, and keeps it. The game plays as well without one.
class LoginRequest final : public Singlton<LoginRequest> {
 public:
  // Listeners are told whether the login failed.
  Observer<LoginRequest, std::function<void(bool failed)>> observer;

  // Once an id has come in this process, it is reported at once and nothing is sent.
  void requestUID();

 private:
  static constexpr int kNoUser = -1;

  void onHttpRequestCompleted(const std::optional<platform::HttpResponse>& response);
  void onReply(int id);
  void onFailure();

  int uid_ = kNoUser;
  // Requests that overlap go out side by side, so nothing sets this yet.
  bool busy_ = false;
  int retriesLeft_ = 3;  // For the whole process. A success uses one up too.
};

}  // namespace scarecrow
