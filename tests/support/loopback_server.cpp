/*
 * Runs an HTTP server on a thread of its own and passes each GET or POST to the test's handler by
 * way of answer(), which records the request first. One mutex guards the record and the closing
 * flag. One condition variable wakes both a test that waits for requests and a reply that hangs.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <stdexcept>

namespace testing_support {
namespace {

constexpr std::chrono::seconds kPatience{10};

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), server_(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = answer({request.method, request.target, request.body});
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  };
  // A connection kept alive would hold up the server's end.
  server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);

  const int port = server_->bind_to_any_port(kAddress);
  if (port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
  root_ = std::string("http://") + kAddress + ':' + std::to_string(port) + '/';

  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  // A stop that came before the start would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  // Hanging replies must wake before the server can finish. thread_ is the last member, so it is
  // joined first, while the handler, the server and the mutex still exist.
  changed_.notify_all();
  server_->stop();
}

LoopbackServer::KeptSignalAction::KeptSignalAction(int signal) : signal_(signal) {
  sigaction(signal_, nullptr, &found_);
}

LoopbackServer::KeptSignalAction::~KeptSignalAction() { sigaction(signal_, &found_, nullptr); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

bool LoopbackServer::waitForRequests(size_t count) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kPatience, [&] { return requests_.size() >= count; });
}

LoopbackServer::Reply LoopbackServer::answer(const Request& request) {
  std::unique_lock lock(mutex_);
  requests_.push_back(request);
  changed_.notify_all();
  // The handler runs under the mutex, so it must not call requests() or waitForRequests(), which
  // would lock it again. A hanging reply gives the mutex up while it waits.
  Reply reply = handler_(request);
  if (reply.hangs) changed_.wait(lock, [this] { return closing_; });
  return reply;
}

}  // namespace testing_support
