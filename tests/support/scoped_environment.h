#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Changes environment variables for as long as it lives, then puts back what it found: the value it found,
// or no variable where there was none. A test that sets a variable holds one, so that the tests after it in
// the same process see the environment that they were started with. It changes nothing while another thread
// runs, and fails the test that asks it to.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const std::string& name, const std::string& value) { set(name, value); }
  ~ScopedEnvironment();

  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  void set(const std::string& name, const std::string& value);
  void unset(const std::string& name);
  // Leaves a value that is already there.
  void setIfUnset(const std::string& name, const std::string& value);

 private:
  static void refuseRaces(const std::string& name);
  // Keeps the first value found for each name, however often it changes.
  void keep(const std::string& name);

  std::vector<std::pair<std::string, std::optional<std::string>>> found_;
};

}  // namespace testing_support
