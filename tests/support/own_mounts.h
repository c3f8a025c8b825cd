#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace testing_support {

// Runs a test's body in a child process that has mounts of its own, so that the body may lay a small or a
// read-only file system over a folder, and nothing of it outlives the child. Root needs nothing more, any
// other user needs unprivileged user namespaces. The body's failures are the test's; without the privilege
// the test is skipped, with the reason.
void inOwnMounts(const std::function<void()>& body);

// Only inside the body. Each fails the test when the mount is refused.
void mountSmallDisk(const std::filesystem::path& folder, std::string_view size);
void makeReadOnly(const std::filesystem::path& folder);

}  // namespace testing_support
