#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

// Makes processes take turns in a folder. It leaves no file behind, and a kill releases it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
      error_ = errno;
      return;
    }
    while (flock(descriptor_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      release();
      return;
    }
  }

  ~FolderLock() { release(); }

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return descriptor_ >= 0; }
  // Why the lock could not be taken, as errno says it.
  int error() const { return error_; }

 private:
  // Closing the last descriptor releases the lock whatever close answers, and a folder opened only to be
  // read has nothing to flush.
  void release() {
    if (descriptor_ >= 0) static_cast<void>(close(descriptor_));
    descriptor_ = -1;
  }

  int descriptor_;
  int error_ = 0;
};

}  // namespace platform
