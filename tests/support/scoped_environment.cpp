#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/isolation.h"

namespace testing_support {
namespace {

std::optional<std::string> valueOf(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void check(int result, const std::string& name) {
  if (result != 0) throw std::runtime_error("Cannot change " + name + ": " + std::strerror(errno));
}

// A change may move the environment under another thread that reads it, as the game's own threads and the
// libraries' do at any time. So a test changes it, as the game does, only while the process has one thread.
std::optional<std::string> raceWithThreads(const std::string& name) {
  const std::size_t threads = runningThreads().size();
  if (threads <= 1) return std::nullopt;
  return "Cannot change " + name + " while " + std::to_string(threads) +
         " threads run, any of which may be reading the environment";
}

}  // namespace

// For a name that was changed once already, putting back fails only for want of memory, and then fails the
// test rather than throwing from here.
ScopedEnvironment::~ScopedEnvironment() {
  for (const auto& [name, value] : found_) {
    if (const auto race = raceWithThreads(name)) ADD_FAILURE() << *race;
    const int result = value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    if (result != 0) ADD_FAILURE() << "Cannot put back " << name << ": " << std::strerror(errno);
  }
}

void ScopedEnvironment::set(const std::string& name, const std::string& value) {
  refuseRaces(name);
  keep(name);
  check(setenv(name.c_str(), value.c_str(), 1), name);
}

void ScopedEnvironment::unset(const std::string& name) {
  refuseRaces(name);
  keep(name);
  check(unsetenv(name.c_str()), name);
}

void ScopedEnvironment::setIfUnset(const std::string& name, const std::string& value) {
  if (!valueOf(name)) set(name, value);
}

void ScopedEnvironment::refuseRaces(const std::string& name) {
  if (const auto race = raceWithThreads(name)) throw std::logic_error(*race);
}

void ScopedEnvironment::keep(const std::string& name) {
  if (std::ranges::none_of(found_, [&](const auto& entry) { return entry.first == name; })) {
    found_.emplace_back(name, valueOf(name));
  }
}

}  // namespace testing_support
