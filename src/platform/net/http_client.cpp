/*
 * Files each completion under a fresh ticket and hands only that ticket and the request to the
 * worker. The worker's report returns through the main queue, as a task that looks the ticket up
 * again. A URL refused by isWebUrl takes the same way back with an empty response, and starts no
 * thread.
 */
#include "platform/net/http_client.h"

#include "platform/core/main_queue.h"
#include "platform/net/http_worker.h"
#include "platform/net/url.h"

namespace platform {

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, Completion completion) {
  const Ticket ticket = nextTicket_++;
  if (completion) pending_->emplace(ticket, std::move(completion));
  if (isWebUrl(request.url)) {
    worker().submit(ticket, request);
  } else {
    MainQueue::get().post(delivery(ticket, std::nullopt));
  }
}

HttpWorker& HttpClient::worker() {
  if (!worker_) {
    worker_ = std::make_unique<HttpWorker>(
        timeout_, [this, &queue = MainQueue::get()](Ticket ticket, std::optional<HttpResponse> response) {
          queue.post(delivery(ticket, std::move(response)));
        });
  }
  return *worker_;
}

std::function<void()> HttpClient::delivery(Ticket ticket, std::optional<HttpResponse> response) const {
  return [weakPending = std::weak_ptr(pending_), ticket, response = std::move(response)] {
    const auto pending = weakPending.lock();
    if (!pending) return;
    // The entry leaves the map before its completion runs, so the completion may itself call send.
    if (const auto entry = pending->extract(ticket)) entry.mapped()(response);
  };
}

}  // namespace platform
