#include "platform/net/http_transfer.h"

#include <curl/curl.h>

namespace platform {
namespace {

constexpr size_t kMaxBodyBytes = size_t{1} << 20;
constexpr size_t kMaxHeaderBytes = size_t{256} << 10;
constexpr const char* kProtocols = "http,https";

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request, std::chrono::milliseconds timeout)
    : multi_(multi), headers_(nullptr, curl_slist_free_all), easy_(curl_easy_init(), curl_easy_cleanup) {
  if (!easy_) return;
  configure(request.url, timeout);
  if (request.method == HttpRequest::Method::kPost) makeEmptyPost();
  started_ = curl_multi_add_handle(multi_, easy_.get()) == CURLM_OK;
}

HttpTransfer::~HttpTransfer() {
  if (started_) curl_multi_remove_handle(multi_, easy_.get());
}

HttpResponse HttpTransfer::takeResponse() {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return {static_cast<int>(status), std::move(body_)};
}

size_t HttpTransfer::receiveBody(char* bytes, size_t size, size_t count, void* transfer) {
  std::string& body = static_cast<HttpTransfer*>(transfer)->body_;
  const size_t length = size * count;
  if (body.size() + length > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, length);
  return length;
}

// libcurl keeps every header, and sets no limit to those that follow a chunked body.
size_t HttpTransfer::countHeader(char* /*bytes*/, size_t size, size_t count, void* transfer) {
  size_t& total = static_cast<HttpTransfer*>(transfer)->headerBytes_;
  total += size * count;
  return total > kMaxHeaderBytes ? CURL_WRITEFUNC_ERROR : size * count;
}

void HttpTransfer::configure(const std::string& url, std::chrono::milliseconds timeout) {
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  // A redirect is an answer like any other, and is not followed.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::receiveBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::countHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A name lookup cannot be interrupted; this leaves one behind rather than waiting for it.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::makeEmptyPost() {
  curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDS, "");
  // Otherwise libcurl announces the body that is not there as a form.
  headers_.reset(curl_slist_append(nullptr, "Content-Type:"));
  curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
}

}  // namespace platform
