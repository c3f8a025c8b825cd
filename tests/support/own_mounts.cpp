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
#include <string>

namespace testing_support {
namespace {

constexpr int kNotAllowed = 77;  // The child's exit status when it may not mount.

bool writeFile(const char* path, const std::string& text) {
  const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(descriptor);
  return written;
}

// Another user becomes the same user in a namespace of its own, where it may mount.
bool enterOwnMounts() {
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return false;
  } else {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
        !writeFile("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
      return false;
    }
  }
  // Mounts made from here on stay in this namespace, even where the system shares them by default.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

[[noreturn]] void leave(int status) {
  std::fflush(nullptr);
  _exit(status);
}

void mountOrFail(const char* source, const std::filesystem::path& target, const char* type,
                 unsigned long flags, const char* options) {
  if (mount(source, target.c_str(), type, flags, options) == 0) return;
  if (errno == EPERM) leave(kNotAllowed);
  ADD_FAILURE() << "cannot mount over " << target << ": " << std::strerror(errno);
}

}  // namespace

void inOwnMounts(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    if (!enterOwnMounts()) leave(kNotAllowed);
    body();
    leave(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNotAllowed) {
    GTEST_SKIP() << "this test mounts file systems of its own: it needs root, or user namespaces";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the body failed in the child; its failures are shown above";
}

void mountSmallDisk(const std::filesystem::path& folder, std::string_view size) {
  std::filesystem::create_directories(folder);
  mountOrFail("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + std::string(size)).c_str());
}

// A namespace that is not root's may not drop the flags of the mount below, so they are kept.
void makeReadOnly(const std::filesystem::path& folder) {
  struct statvfs below {};
  statvfs(folder.c_str(), &below);
  unsigned long kept = 0;
  if ((below.f_flag & ST_NOSUID) != 0) kept |= MS_NOSUID;
  if ((below.f_flag & ST_NODEV) != 0) kept |= MS_NODEV;
  if ((below.f_flag & ST_NOEXEC) != 0) kept |= MS_NOEXEC;
  mountOrFail(folder.c_str(), folder, nullptr, MS_BIND, nullptr);
  mountOrFail(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr);
}

}  // namespace testing_support
