#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace testing_support {

// Runs a test's body in a child process, whose failures are the test's. The child always ends when the body
// does, however it does (returning, throwing or crashing), and the parent always waits for it.
void inChild(const std::function<void()>& body);

// As inChild, with mounts of the child's own, so that the body may lay a small or a read-only file system
// over a folder, and nothing of it outlives the child. Root needs nothing more, any other user (or root
// without the right to mount) needs unprivileged user namespaces. Without them the test is skipped, with the
// reason, which fails it where CI is set, as every skip does there.
void inOwnMounts(const std::function<void()>& body);

// Only inside the body. Each fails the test, and ends the child, when the mount is refused.
void mountSmallDisk(const std::filesystem::path& folder, std::string_view size);
void makeReadOnly(const std::filesystem::path& folder);

// Only inside a child: root, whom permissions do not bind, becomes nobody. Anyone else stays who they are.
void becomeAnotherUser();

}  // namespace testing_support
