#include "support/isolation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/random.h"

namespace testing_support {
namespace {

std::map<std::string, std::string> readEnvironment() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view line(*entry);
    const auto equals = line.find('=');
    variables.emplace(line.substr(0, equals), equals == line.npos ? "" : line.substr(equals + 1));
  }
  return variables;
}

std::string readFolder() {
  std::error_code failed;
  const std::filesystem::path folder = std::filesystem::current_path(failed);
  return failed ? "(none: " + failed.message() + ")" : folder.string();
}

// Read rather than set and set back, which would change it for a moment under other threads.
std::string readFileModeMask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) return line.substr(line.find_first_not_of(" \t", 6));
  }
  return "(unknown)";
}

std::vector<std::array<unsigned long long, 2>> readLimits() {
  std::vector<std::array<unsigned long long, 2>> found;
  for (int resource = 0; resource < RLIMIT_NLIMITS; ++resource) {
    rlimit limit{};
    getrlimit(static_cast<__rlimit_resource_t>(resource), &limit);
    found.push_back({limit.rlim_cur, limit.rlim_max});
  }
  return found;
}

std::vector<void*> readHandlers() {
  std::vector<void*> found;
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    found.push_back(sigaction(signal, nullptr, &action) == 0 ? reinterpret_cast<void*>(action.sa_handler)
                                                             : nullptr);
  }
  return found;
}

std::string describe(const std::map<std::string, std::string>& environment, const std::string& name) {
  const auto variable = environment.find(name);
  return variable == environment.end() ? "unset" : "\"" + variable->second + "\"";
}

std::string describe(const std::array<unsigned long long, 2>& limit) {
  return std::to_string(limit[0]) + "/" + std::to_string(limit[1]);
}

// Each change, on a line of its own, as what it was and what it is.
void writeChanges(const Isolation::Surroundings& before, const Isolation::Surroundings& after,
                  std::ostream& out) {
  std::map<std::string, std::string> names = before.environment;
  names.insert(after.environment.begin(), after.environment.end());
  for (const auto& [name, ignored] : names) {
    const std::string was = describe(before.environment, name);
    const std::string is = describe(after.environment, name);
    if (was != is) out << "\n  the environment variable " << name << ": " << was << " -> " << is;
  }
  if (before.folder != after.folder)
    out << "\n  the current folder: " << before.folder << " -> " << after.folder;
  if (before.fileModeMask != after.fileModeMask) {
    out << "\n  the file mode mask: " << before.fileModeMask << " -> " << after.fileModeMask;
  }
  for (std::size_t resource = 0; resource < before.limits.size(); ++resource) {
    if (before.limits[resource] != after.limits[resource]) {
      out << "\n  the limit on resource " << resource << " (soft/hard): " << describe(before.limits[resource])
          << " -> " << describe(after.limits[resource]);
    }
  }
  for (std::size_t index = 0; index < before.handlers.size(); ++index) {
    if (before.handlers[index] == after.handlers[index]) continue;
    const int signal = static_cast<int>(index) + 1;
    const char* name = sigabbrev_np(signal);  // None for the real-time signals.
    out << "\n  the handler of signal " << signal << (name ? " (SIG" + std::string(name) + ")" : "");
  }
}

}  // namespace

Isolation::Surroundings Isolation::Surroundings::now() {
  return {readEnvironment(), readFolder(), readFileModeMask(), readLimits(), readHandlers()};
}

// The state that lrand48 starts from is found by putting another in its place, and is then put back.
Isolation::Isolation() {
  std::array<unsigned short, 3> any{};
  std::copy_n(seed48(any.data()), freshSeed_.size(), freshSeed_.begin());
  seed48(freshSeed_.data());
}

void Isolation::OnTestStart(const testing::TestInfo&) {
  seed48(freshSeed_.data());
  platform::randomEngine().seed(std::random_device{}());
  before_ = Surroundings::now();
}

void Isolation::OnTestEnd(const testing::TestInfo&) {
  std::ostringstream left;
  writeChanges(before_, Surroundings::now(), left);
  if (!left.str().empty()) ADD_FAILURE() << "The test left changed, for the tests after it:" << left.str();
}

}  // namespace testing_support
