#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/net/http_transfer.h"

namespace platform {

// The thread on which all transfers run side by side. Its destruction abandons them without a report.
class HttpWorker {
 public:
  using Ticket = std::uint64_t;
  // Called on the worker's thread.
  using Report = std::function<void(Ticket, std::optional<HttpResponse>)>;

  HttpWorker(std::chrono::milliseconds timeout, Report report);

  void submit(Ticket ticket, const HttpRequest& request);

 private:
  void run(const std::stop_token& stop);
  void startSubmitted();
  void reportFinished();
  void setMulti(void* multi);
  void wake();

  const std::chrono::milliseconds timeout_;
  const Report report_;
  std::map<Ticket, HttpTransfer> transfers_;  // The worker's thread alone touches these.

  std::mutex mutex_;
  std::map<Ticket, HttpRequest> submitted_;
  void* multi_ = nullptr;

  std::jthread thread_;  // Last, so that it ends before anything that it uses.
};

}  // namespace platform
