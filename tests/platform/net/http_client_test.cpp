#include "platform/net/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <semaphore>
#include <thread>

#include "platform/core/main_queue.h"
#include "platform/net/url.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing_support::LoopbackServer;

constexpr size_t kLargestBody = size_t{1} << 20;

LoopbackServer::Reply floodOfTrailers() {
  std::string chunks = "0\r\n";
  while (chunks.size() < kLargestBody) chunks += "Padding: " + std::string(1000, 'x') + "\r\n";
  return {.body = chunks + "\r\n", .headers = {{"Transfer-Encoding", "chunked"}}};
}

LoopbackServer::Reply serve(const LoopbackServer::Request& request) {
  const std::map<std::string, LoopbackServer::Reply> pages = {
      {"/gone", {.status = 404, .body = "no such page"}},
      {"/hang", {.hangs = true}},
      {"/largest", {.body = std::string(kLargestBody, 'x')}},
      {"/too-large", {.body = std::string(kLargestBody + 1, 'x')}},
      {"/trailers", floodOfTrailers()},
      {"/moved", {.status = 302, .headers = {{"Location", "/"}}}},
      {"/circle", {.status = 302, .headers = {{"Location", "/circle"}}}},
      {"/to-a-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}},
  };
  const auto page = pages.find(request.target);
  return page != pages.end() ? page->second : LoopbackServer::Reply{.body = "42"};
}

struct Http : testing::Test {
  std::optional<HttpResponse> fetch(const std::string& url, HttpRequest::Method method = {}) {
    std::optional<HttpResponse> result;
    bool completed = false;
    client->send({method, url}, [&, mainThread = std::this_thread::get_id()](const auto& response) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      result = response;
      completed = true;
    });
    EXPECT_FALSE(completed);
    posted.acquire();
    queue.drain();
    EXPECT_TRUE(completed);
    return result;
  }

  LoopbackServer server{serve};
  std::counting_semaphore<> posted{0};
  MainQueue queue{[this] { posted.release(); }};
  std::optional<HttpClient> client{std::in_place};
};

TEST_F(Http, RequestsReachTheServerAndCompleteOnTheMainLoop) {
  const std::string login = "login?name=" + percentEncode("é &/=-~");
  EXPECT_THAT(fetch(server.root() + login, HttpRequest::Method::kPost), Optional(FieldsAre(200, "42")));
  EXPECT_THAT(fetch(server.root() + "gone"), Optional(FieldsAre(404, "no such page")));
  EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("POST", "/login?name=%C3%A9%20%26%2F%3D-~", ""),
                                             FieldsAre("GET", "/gone", "")));
}

TEST_F(Http, OnlyWebAddressesAreSent) {
  const std::string hostAndPort = server.root().substr(std::string_view("http://").size());
  for (const std::string& url : {std::string("login.php"), std::string("file:///etc/passwd"), hostAndPort,
                                 "gopher://" + hostAndPort, server.root() + "\r\nInjected: header"}) {
    EXPECT_FALSE(fetch(url)) << url;
  }
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Http, RedirectsAreAnswersAndAreNotFollowed) {
  for (const char* page : {"moved", "circle", "to-a-file"}) {
    EXPECT_THAT(fetch(server.root() + page), Optional(FieldsAre(302, ""))) << page;
  }
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(Http, AnAnswerOverOneMebibyteIsAFailure) {
  EXPECT_EQ(fetch(server.root() + "largest").value().body.size(), kLargestBody);
  EXPECT_FALSE(fetch(server.root() + "too-large"));
  EXPECT_FALSE(fetch(server.root() + "trailers"));
}

// An HTTPS server on loopback whose certificate signs itself, as a stranger in the middle would.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key_.string() + "' -out '" + certificate_.string() + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) return;
    server_.emplace(certificate_.c_str(), key_.c_str());
    server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.set_content("42", "text/plain");
    });
    port = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~SelfSignedServer() {
    if (server_) server_->stop();
  }

  bool isRunning() const { return server_ && server_->is_valid() && port > 0; }

  int port = -1;
  std::atomic<int> requests = 0;

 private:
  testing_support::TempFolder folder_;
  const std::filesystem::path key_ = folder_.path() / "key.pem";
  const std::filesystem::path certificate_ = folder_.path() / "certificate.pem";
  std::optional<httplib::SSLServer> server_;
  std::jthread thread_;
};

TEST_F(Http, AServerWhoseCertificateIsNotTrustedIsNeverAsked) {
  SelfSignedServer stranger;
  ASSERT_TRUE(stranger.isRunning());
  httplib::SSLClient careless("127.0.0.1", stranger.port);
  careless.enable_server_certificate_verification(false);
  const auto answer = careless.Get("/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "42");

  EXPECT_FALSE(fetch("https://127.0.0.1:" + std::to_string(stranger.port) + "/"));
  EXPECT_EQ(stranger.requests, 1);
}

TEST_F(Http, AServerThatIsAbsentOrSilentIsAFailure) {
  const std::string abandoned = LoopbackServer(serve).root();
  EXPECT_FALSE(fetch(abandoned));
  client.emplace(50ms);
  EXPECT_FALSE(fetch(server.root() + "hang"));
}

TEST_F(Http, AHangingRequestHoldsUpNeitherAnotherNorTheExit) {
  client->send({.url = server.root() + "hang"}, [](const auto&) { ADD_FAILURE(); });
  ASSERT_TRUE(server.waitForRequests(1));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(fetch(server.root()));
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  queue.drain();
}

TEST_F(Http, AResponseThatOutlivesTheClientIsDropped) {
  client->send({.url = server.root()}, [](const auto&) { ADD_FAILURE(); });
  posted.acquire();
  client.reset();
  EXPECT_TRUE(queue.drain());
}

}  // namespace
}  // namespace platform
