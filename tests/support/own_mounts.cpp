#include "support/own_mounts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace testing_support {
namespace {

constexpr int kFailed = 1;
constexpr int kNotAllowed = 77;  // The child's exit status when it may not mount.
constexpr uid_t kNobody = 65534;

[[noreturn]] void leave(int status) {
  std::fflush(nullptr);
  _exit(status);
}

bool writeFile(const char* path, const std::string& text) {
  const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(descriptor);
  return written;
}

// The same user in a user namespace of its own, where it may mount.
bool enterOwnUserNamespace() {
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  return writeFile("/proc/self/setgroups", "deny") &&
         writeFile("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") &&
         writeFile("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1");
}

// Says why not, for the parent to pass on.
bool enterOwnMounts() {
  if (unshare(CLONE_NEWNS) != 0 && !enterOwnUserNamespace()) {
    std::fprintf(stderr, "no mounts of its own: %s\n", std::strerror(errno));
    return false;
  }
  // Mounts made from here on stay in this namespace, even where the system shares them by default.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::fprintf(stderr, "cannot keep mounts private: %s\n", std::strerror(errno));
    return false;
  }
  return true;
}

// The failures of the running test so far, which a child inherits.
int failuresSoFar() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int part = 0; part < result.total_part_count(); ++part)
    failures += result.GetTestPartResult(part).failed();
  return failures;
}

// Only the child's own failures count.
[[noreturn]] void runAndLeave(const std::function<void()>& body) {
  const int inherited = failuresSoFar();
  try {
    body();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the body threw: " << error.what();
  } catch (...) {
    ADD_FAILURE() << "the body threw";
  }
  leave(failuresSoFar() > inherited ? kFailed : 0);
}

// Gives the child's exit status, or fails when it ended otherwise.
int waitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "cannot wait for the child: " << std::strerror(errno);
      return kFailed;
    }
  }
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the child ended by signal " << WTERMSIG(status);
    return kFailed;
  }
  return WEXITSTATUS(status);
}

int statusOfChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
    return kFailed;
  }
  if (child == 0) runAndLeave(body);
  return waitFor(child);
}

void mountOrFail(const char* source, const std::filesystem::path& target, const char* type,
                 unsigned long flags, const char* options) {
  if (mount(source, target.c_str(), type, flags, options) == 0) return;
  if (errno == EPERM) {
    std::fprintf(stderr, "may not mount over %s\n", target.c_str());
    leave(kNotAllowed);
  }
  ADD_FAILURE() << "cannot mount over " << target << ": " << std::strerror(errno);
  leave(kFailed);
}

}  // namespace

void inChild(const std::function<void()>& body) {
  EXPECT_EQ(statusOfChild(body), 0) << "the body failed in the child; its failures are shown above";
}

void inOwnMounts(const std::function<void()>& body) {
  const int status = statusOfChild([&body] {
    if (!enterOwnMounts()) leave(kNotAllowed);
    body();
  });
  if (status == kNotAllowed) {
    constexpr const char* kReason =
        "this test mounts file systems of its own: it needs root, or user namespaces (the reason is above)";
    GTEST_SKIP() << kReason;
  }
  EXPECT_EQ(status, 0) << "the body failed in the child; its failures are shown above";
}

void mountSmallDisk(const std::filesystem::path& folder, std::string_view size) {
  std::filesystem::create_directories(folder);
  mountOrFail("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + std::string(size)).c_str());
}

// A namespace that is not root's may not drop the flags of the mount below, so they are kept.
void makeReadOnly(const std::filesystem::path& folder) {
  struct statvfs below {};
  if (statvfs(folder.c_str(), &below) != 0) {
    ADD_FAILURE() << "cannot read the mount of " << folder << ": " << std::strerror(errno);
    leave(kFailed);
  }
  unsigned long kept = 0;
  if ((below.f_flag & ST_NOSUID) != 0) kept |= MS_NOSUID;
  if ((below.f_flag & ST_NODEV) != 0) kept |= MS_NODEV;
  if ((below.f_flag & ST_NOEXEC) != 0) kept |= MS_NOEXEC;
  mountOrFail(folder.c_str(), folder, nullptr, MS_BIND, nullptr);
  mountOrFail(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr);
}

void becomeAnotherUser() {
  if (geteuid() != 0) return;
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
    ADD_FAILURE() << "cannot become nobody: " << std::strerror(errno);
    leave(kFailed);
  }
}

}  // namespace testing_support
