/*
 * Checks the login that the game makes on its way to the home screen, against a loopback server
 * with scripted replies. The Login fixture adds a listener to LoginRequest, launches the game and
 * waits in real time for notices; the tests then compare the requests the server saw, the notices
 * and the userID in the settings. LoginRequest is shared by the process, so its known id and its
 * spent retries carry over from one request to the next within a test. Derived fixtures change
 * only the replies, the locale or the stored codes.
 */
#include <climits>

#include "platform/app/stage.h"
#include "screens/categories_scene.h"
#include "screens/home_scene.h"
#include "screens/language_layer.h"
#include "screens/loader_scene.h"
#include "screens/login_request.h"
#include "screens/screens.h"
#include "support/loopback_server.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::LoopbackServer;

using Reply = LoopbackServer::Reply;

constexpr int kListener = INT_MAX;  // Above any id that a scene can have.
// The target when no id is stored: uid=-1 stands for none, and the default locale gives en and US.
constexpr const char* kFirstLogin = "/login.php?uid=-1&os=android&languageID=en&countryID=US";

// A game whose server gives the replies in turn, the last one for ever after.
class Login : public testing::Test {
 protected:
  explicit Login(std::vector<Reply> replies = {{200, "42"}}, platform::DeviceLocale locale = {})
      : replies_(std::move(replies)),
        server_([this](const LoopbackServer::Request&) {
          // The index stops at the last reply: with two replies, three requests get 0, 1 and 1. An
          // empty list would make at() throw.
          return replies_.at(std::min(served_++, replies_.size() - 1));
        }),
        game({.locale = std::move(locale), .settings = {.gameApiRoot = server_.root()}}) {}

  // The listener goes in before the launch, because a login that fails at once has given its
  // notice by the time launchToHome returns.
  void launch() {
    LoginRequest::shared()->observer.add(kListener, [this](bool failed) { notices.push_back(failed); });
    game.launchToHome();
  }
  // Returns once there are at least count notices, so a test that needs the exact number checks
  // the list afterwards. A failed ASSERT leaves this helper alone, and the test goes on.
  void awaitNotices(std::size_t count) {
    ASSERT_TRUE(game.awaitMainLoop([&] { return notices.size() >= count; })) << "no word from the login";
  }
  std::vector<std::string> targets() const {
    std::vector<std::string> targets;
    for (const auto& request : server_.requests()) targets.push_back(request.target);
    return targets;
  }

  std::vector<bool> notices;  // True for a failure.

 private:
  // The order of these members matters. The server's handler reads replies_ and served_, and the
  // game's settings need the server's root, so each is made before what uses it and destroyed
  // after it.
  const std::vector<Reply> replies_;
  std::size_t served_ = 0;  // The server answers one request at a time.

 protected:
  LoopbackServer server_;
  GameDriver game;
};

TEST_F(Login, PostsTheIdAndTheLanguageWithNoBody) {
  launch();
  awaitNotices(1);
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, kFirstLogin);
  EXPECT_EQ(requests[0].body, "");
  EXPECT_THAT(notices, ElementsAre(false));
  EXPECT_EQ(settings().getInt("userID"), 42);
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

TEST_F(Login, AnIdGivenInThisProcessIsReportedAtOnceWithoutAsking) {
  launch();
  awaitNotices(1);
  // The notice comes within this call, before any step. The half second below then shows that no
  // second request follows it.
  LoginRequest::shared()->requestUID();
  EXPECT_THAT(notices, ElementsAre(false, false));
  game.advance(0.5f);
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(Login, AHomeScreenListensUnderItsOwnIdUntilItGoes) {
  launch();
  awaitNotices(1);
  // The fixture's listener and the one of the home screen.
  ASSERT_EQ(LoginRequest::shared()->observer.size(), 2u);
  const HomeScene* const first = game.sceneAs<HomeScene>();
  ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<LanguageLayer>() != nullptr; }, 1));
  game.findOf<LanguageLayer>()->changeLanguage(*game.runningScene(), "pt", "BR");
  // The change of language brings a new HomeScene. The old one is compared by address only, as it
  // may be gone by then.
  ASSERT_TRUE(
      game.advanceUntil([&] { return game.sceneAs<HomeScene>() && game.sceneAs<HomeScene>() != first; }));
  // Gives the old home screen time to go. Its listener must go with it, or the count would be
  // three.
  game.advance(0.1f);
  EXPECT_EQ(LoginRequest::shared()->observer.size(), 2u);
  // The new home screen's id was known at once.
  EXPECT_THAT(notices, ElementsAre(false, false));
}

class LoginWithStoredId : public Login {
 protected:
  LoginWithStoredId() : Login({{200, "1234"}}, {.language = "pt", .country = "BR"}) {}
};

TEST_F(LoginWithStoredId, AsksAgainInEveryProcessWithTheIdItWasGiven) {
  // A stored id is sent as uid in place of -1, but it does not spare the request: only an id given
  // in this process does that.
  settings().setInt("userID", 1234);
  launch();
  awaitNotices(1);
  EXPECT_THAT(targets(), ElementsAre("/login.php?uid=1234&os=android&languageID=pt&countryID=BR"));
}

// What the server replies, and what must come of it. The last reply repeats, so a single 404 with
// 4 requests means a first try and three retries.
struct Exchange {
  std::vector<Reply> replies;
  std::size_t requests;
  bool failed;
  int storedId;  // -1 for none.
};

void PrintTo(const Exchange& exchange, std::ostream* out) {
  for (const Reply& reply : exchange.replies) *out << reply.status << " \"" << reply.body << "\" ";
}

class LoginExchange : public Login, public testing::WithParamInterface<Exchange> {
 protected:
  LoginExchange() : Login(GetParam().replies) {}
};

// The number is read from the front of the body: leading blanks are skipped and trailing text is
// ignored, so "42abc" gives 42. Of the numbers below 1, 0 and -1 refuse the login while -7 is
// taken as an id. 2147483648 is one more than an int holds, so it counts as a failure and is
// retried. In the last row the good fifth reply must never be fetched, as four requests are the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginExchange,
    testing::Values(Exchange{{{200, "42"}}, 1, false, 42}, Exchange{{{200, "  42"}}, 1, false, 42},
                    Exchange{{{200, "42abc"}}, 1, false, 42}, Exchange{{{200, "-7"}}, 1, false, -7},
                    // Refusals, which are never retried.
                    Exchange{{{200, "0"}}, 1, true, -1}, Exchange{{{200, "-1"}}, 1, true, -1},
                    Exchange{{{200, ""}}, 1, true, -1}, Exchange{{{200, "abc"}}, 1, true, -1},
                    // Failures, retried three times. An id that no int holds is no id.
                    Exchange{{{404, "42"}}, 4, true, -1}, Exchange{{{500, "42"}}, 4, true, -1},
                    Exchange{{{200, "9999999999999999999999999"}}, 4, true, -1},
                    Exchange{{{200, "2147483648"}}, 4, true, -1},
                    Exchange{{{200, "-2147483649"}}, 4, true, -1},
                    Exchange{{{200, "99999999999999999999"}, {200, "2147483647"}}, 2, false, 2147483647},
                    Exchange{{{500}, {503}, {404}, {200, "42"}}, 4, false, 42},
                    // A redirect is a failure of its own, and is not followed.
                    Exchange{{{.status = 302, .body = "42", .headers = {{"Location", "/"}}}}, 4, true, -1},
                    Exchange{
                        {{.status = 302, .headers = {{"Location", "/"}}}, {500}, {500}, {500}, {200, "42"}},
                        4,
                        true,
                        -1}));

TEST_P(LoginExchange, ReportsOnceAndKeepsWhatTheServerGave) {
  launch();
  awaitNotices(1);
  // Time for a stray request or a second notice to turn up before the counts are checked.
  game.advance(0.2f);
  EXPECT_EQ(server_.requests().size(), GetParam().requests);
  EXPECT_THAT(notices, ElementsAre(GetParam().failed));
  // A default of -1 shows that a refused or failed login stored nothing.
  EXPECT_EQ(settings().getInt("userID", -1), GetParam().storedId);
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

class LoginRefusedThenAccepted : public Login {
 protected:
  // The launch uses up the first four replies, a try and three retries. The fifth answers the
  // second request, and -7 and 9 answer the third and fourth.
  LoginRefusedThenAccepted() : Login({{500}, {500}, {500}, {500}, {500}, {200, "-7"}, {200, "9"}}) {}
};

TEST_F(LoginRefusedThenAccepted, SpendsItsRetriesOnceForTheWholeProcess) {
  launch();
  awaitNotices(1);
  EXPECT_EQ(server_.requests().size(), 4u);

  // No retry is left: one request, and its failure is reported.
  LoginRequest::shared()->requestUID();
  awaitNotices(2);
  EXPECT_EQ(server_.requests().size(), 5u);

  // An id below 1 is kept, and sent, but asked for again.
  LoginRequest::shared()->requestUID();
  awaitNotices(3);
  LoginRequest::shared()->requestUID();
  awaitNotices(4);
  EXPECT_THAT(notices, ElementsAre(true, true, false, false));
  // Failures store nothing, so the sixth request still sends uid=-1. Only the seventh carries the
  // -7 that the sixth was given.
  EXPECT_THAT(targets(),
              ElementsAreArray({kFirstLogin, kFirstLogin, kFirstLogin, kFirstLogin, kFirstLogin, kFirstLogin,
                                "/login.php?uid=-7&os=android&languageID=en&countryID=US"}));
  EXPECT_EQ(settings().getInt("userID"), 9);
}

class LoginThatHangs : public Login {
 protected:
  LoginThatHangs() : Login({{.hangs = true}}) {}
};

TEST_F(LoginThatHangs, DoesNotHoldUpTheBackKey) {
  launch();
  // Without this, Back could be pressed before any login was under way.
  ASSERT_TRUE(server_.waitForRequests(1));
  game.pressBack();
  EXPECT_TRUE(platform::Stage::get().hasEnded());
  EXPECT_TRUE(notices.empty());
}

TEST(LoginWithoutAServer, FailsQuietlyAndTheGamePlaysOn) {
  GameDriver game;
  std::vector<bool> notices;
  LoginRequest::shared()->observer.add(kListener, [&](bool failed) { notices.push_back(failed); });
  game.launchToHome();
  // With no server in the settings the failure needs no wait in real time: it is there when
  // launchToHome returns.
  EXPECT_THAT(notices, ElementsAre(true));
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

TEST(LoginToAServerThatIsNotThere, FailsAfterTheRetries) {
  // Counts on nothing listening at this local port. Unlike the test above, there is a root to try,
  // so the notice has to be awaited.
  GameDriver game({.settings = {.gameApiRoot = "http://127.0.0.1:9/"}});
  std::vector<bool> notices;
  LoginRequest::shared()->observer.add(kListener, [&](bool failed) { notices.push_back(failed); });
  game.launchToHome();
  ASSERT_TRUE(game.awaitMainLoop([&] { return !notices.empty(); }));
  game.advance(0.1f);
  EXPECT_THAT(notices, ElementsAre(true));
}

// Codes that come from the settings, with no language pack to give its own.
class LoginWithOddCodes : public Login {
 protected:
  // Runs before launch, so the game starts with these codes.
  void SetUp() override {
    game.folder().write("lang/lang.xml", "<lang><languages/></lang>");
    settings().setString("languageCode", "p&t");
    settings().setString("countryCode", "B R");
  }
};

TEST_F(LoginWithOddCodes, EscapesThemInTheUrl) {
  launch();
  awaitNotices(1);
  // A bare & would end the languageID parameter and a bare space would break the request line, so
  // they must arrive as %26 and %20.
  EXPECT_THAT(targets(), ElementsAre("/login.php?uid=-1&os=android&languageID=p%26t&countryID=B%20R"));
}

}  // namespace
}  // namespace scarecrow
