#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/service.h"

namespace platform {

class HttpWorker;

struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  std::string url;
};

struct HttpResponse {
  int status = 0;
  std::string body;
};

// Sends requests on a worker thread. Its destruction abandons those that are still pending, and must
// come before that of the main queue.
class HttpClient : public Service<HttpClient> {
 public:
  // There is no response when the transport failed, the time ran out or the answer was too large.
  using Completion = std::function<void(const std::optional<HttpResponse>&)>;

  explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  ~HttpClient();

  // The completion runs later, from the main queue, and never inside this call.
  void send(const HttpRequest& request, Completion completion);

 private:
  using Ticket = std::uint64_t;
  using Completions = std::map<Ticket, Completion>;

  HttpWorker& worker();

  // A task for the main queue that runs the ticket's completion, if this client still exists by then.
  std::function<void()> delivery(Ticket ticket, std::optional<HttpResponse> response) const;

  const std::chrono::milliseconds timeout_;
  // Completions hold objects of the main loop, so only their tickets ever cross to the worker.
  const std::shared_ptr<Completions> pending_ = std::make_shared<Completions>();
  Ticket nextTicket_ = 0;
  std::unique_ptr<HttpWorker> worker_;  // Started by the first request that needs it.
};

}  // namespace platform
