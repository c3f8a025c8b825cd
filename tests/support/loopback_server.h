#pragma once

#include <condition_variable>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// A real HTTP server on a free port of this machine, which remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // The path and the query, as they were sent.
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body = {};
    std::multimap<std::string, std::string> headers = {};
    bool hangs = false;  // Nothing is sent for as long as the server lives.
  };

  // Called on the server's threads, for one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  // Where it listens, which the tests' main exempts from any proxy that the environment names.
  static constexpr const char* kAddress = "127.0.0.1";

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // Ends in a slash.
  const std::string& root() const { return root_; }

  std::vector<Request> requests() const;

  // False when that many have not come within a few seconds.
  bool waitForRequests(size_t count) const;

 private:
  Reply answer(const Request& request);

  // The server's library ignores SIGPIPE for the whole process as a server is made. What was there before
  // comes back once the server has stopped, as the last of its members goes.
  class KeptSignalAction {
   public:
    explicit KeptSignalAction(int signal);
    ~KeptSignalAction();

    KeptSignalAction(const KeptSignalAction&) = delete;
    KeptSignalAction& operator=(const KeptSignalAction&) = delete;

   private:
    int signal_;
    struct sigaction found_ {};
  };

  const KeptSignalAction pipeAction_{SIGPIPE};
  const Handler handler_;
  const std::unique_ptr<httplib::Server> server_;
  std::string root_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Request> requests_;
  bool closing_ = false;

  std::jthread thread_;
};

}  // namespace testing_support
