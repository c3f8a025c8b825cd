/*
 * Drives a libcurl multi handle on one thread. Submitting queues a request under the mutex and
 * wakes the loop, which starts what is queued, lets libcurl make progress, reports what has
 * finished and sleeps until there is more to do. The mutex guards the queue and the changes of
 * multi_, which is null before the loop has set it up and after it has ended.
 */
#include "platform/net/http_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace platform {
namespace {

// libcurl shortens the wait by itself whenever a transfer needs attention.
constexpr int kIdleWaitMilliseconds = std::numeric_limits<int>::max();

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

HttpWorker::HttpWorker(std::chrono::milliseconds timeout, Report report)
    : timeout_(timeout),
      report_(std::move(report)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void HttpWorker::submit(Ticket ticket, const HttpRequest& request) {
  {
    const std::scoped_lock lock(mutex_);
    submitted_.emplace(ticket, request);
  }
  // wake takes the same mutex, which is not recursive, so the lock above must be gone by now.
  wake();
}

void HttpWorker::run(const std::stop_token& stop) {
  // Setting up TLS takes milliseconds, so even that is kept off the main loop.
  const CurlLibrary library;
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
  setMulti(multi.get());
  // If the stop was requested before this line, the callback runs at once; otherwise it runs on
  // the thread that requests the stop.
  const std::stop_callback wakeToStop(stop, [this] { wake(); });

  while (!stop.stop_requested()) {
    startSubmitted();
    int running = 0;
    curl_multi_perform(multi_, &running);
    reportFinished();
    // A wake-up sent since the last poll makes this one return at once, so a request submitted
    // during the round does not wait.
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }

  // Each transfer takes itself out of the multi handle, so all must go while that handle still
  // exists.
  transfers_.clear();
  setMulti(nullptr);
}

void HttpWorker::startSubmitted() {
  std::map<Ticket, HttpRequest> requests;
  {
    const std::scoped_lock lock(mutex_);
    requests.swap(submitted_);
  }
  for (const auto& [ticket, request] : requests) {
    const auto transfer = transfers_.try_emplace(ticket, multi_, request, timeout_).first;
    if (transfer->second.started()) continue;
    transfers_.erase(transfer);
    report_(ticket, std::nullopt);
  }
}

void HttpWorker::reportFinished() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto finished = std::ranges::find_if(
        transfers_, [message](const auto& entry) { return entry.second.owns(message->easy_handle); });
    auto& [ticket, transfer] = *finished;
    report_(ticket, message->data.result == CURLE_OK ? std::optional(transfer.takeResponse()) : std::nullopt);
    // This invalidates the message, so its result is read first.
    transfers_.erase(finished);
  }
}

void HttpWorker::setMulti(CURLM* multi) {
  const std::scoped_lock lock(mutex_);
  multi_ = multi;
}

void HttpWorker::wake() {
  const std::scoped_lock lock(mutex_);
  if (multi_ != nullptr) curl_multi_wakeup(multi_);
}

}  // namespace platform
