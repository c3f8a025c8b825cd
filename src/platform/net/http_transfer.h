#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/http_client.h"

struct curl_slist;

namespace platform {

// One request in flight, as a member of a libcurl multi handle that must outlive it.
class HttpTransfer {
 public:
  HttpTransfer(void* multi, const HttpRequest& request, std::chrono::milliseconds timeout);
  ~HttpTransfer();

  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool started() const { return started_; }
  bool owns(const void* easy) const { return easy == easy_.get(); }

  // For a transfer that has ended well.
  HttpResponse takeResponse();

 private:
  static size_t receiveBody(char* bytes, size_t size, size_t count, void* transfer);
  static size_t countHeader(char* bytes, size_t size, size_t count, void* transfer);

  void configure(const std::string& url, std::chrono::milliseconds timeout);
  void makeEmptyPost();

  void* multi_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_;
  std::unique_ptr<void, void (*)(void*)> easy_;
  std::string body_;
  size_t headerBytes_ = 0;
  bool started_ = false;
};

}  // namespace platform
