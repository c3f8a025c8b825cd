#include "support/isolation.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <utility>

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

// Each category of the C library's locale, as setlocale names it; the C++ global locale follows them.
constexpr std::array<std::pair<int, const char*>, 12> kLocaleCategories = {{
    {LC_CTYPE, "LC_CTYPE"},
    {LC_NUMERIC, "LC_NUMERIC"},
    {LC_TIME, "LC_TIME"},
    {LC_COLLATE, "LC_COLLATE"},
    {LC_MONETARY, "LC_MONETARY"},
    {LC_MESSAGES, "LC_MESSAGES"},
    {LC_PAPER, "LC_PAPER"},
    {LC_NAME, "LC_NAME"},
    {LC_ADDRESS, "LC_ADDRESS"},
    {LC_TELEPHONE, "LC_TELEPHONE"},
    {LC_MEASUREMENT, "LC_MEASUREMENT"},
    {LC_IDENTIFICATION, "LC_IDENTIFICATION"},
}};

std::vector<std::pair<std::string, std::string>> readLocales() {
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& [category, label] : kLocaleCategories) {
    const char* name = std::setlocale(category, nullptr);
    found.emplace_back(std::string("locale's ") + label, name ? name : "(unknown)");
  }
  found.emplace_back("C++ global locale", std::locale().name());
  return found;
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

// The numbered entries of a folder of /proc, each with what `describe` reads of it. Reading the folder takes
// a descriptor, which a list of the descriptors leaves out.
template <typename Describe>
std::map<int, std::string> readNumbered(const std::string& folder, bool ofDescriptors, Describe describe) {
  std::map<int, std::string> found;
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return found;
  const int reader = ofDescriptors ? dirfd(entries) : -1;
  while (const dirent* entry = readdir(entries)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || number == reader) continue;
    found.emplace(static_cast<int>(number), describe(folder + "/" + entry->d_name));
  }
  closedir(entries);
  return found;
}

std::map<int, std::string> readDescriptors() {
  return readNumbered("/proc/self/fd", true, [](const std::string& link) {
    std::error_code failed;
    const std::filesystem::path target = std::filesystem::read_symlink(link, failed);
    return "on " + (failed ? "(unknown)" : target.string());
  });
}

std::string describe(const std::map<std::string, std::string>& environment, const std::string& name) {
  const auto variable = environment.find(name);
  return variable == environment.end() ? "unset" : "\"" + variable->second + "\"";
}

std::string describe(const std::array<unsigned long long, 2>& limit) {
  return std::to_string(limit[0]) + "/" + std::to_string(limit[1]);
}

// What the libraries start ends with the engine that started it, before the test ends: Mesa's drawing and
// shader cache threads and SDL's sound thread as the display and the sound device close, SQLite's files as
// the settings do. Neither the first test that draws nor any after it finds one of them left, so every thread
// or descriptor more than a test found is its own.
//
// What was not there before, by number and with what it is, after the count of each. A thread is known by
// its id, whatever it calls itself by now; a descriptor also by what it is open on, since one laid over
// another that the test found (stderr, say) is left as surely as a new one.
void writeLeftovers(const std::map<int, std::string>& before, const std::map<int, std::string>& after,
                    const char* kind, const char* left, bool byNumberAlone, std::ostream& out) {
  std::ostringstream lines;
  for (const auto& [number, what] : after) {
    const auto found = before.find(number);
    if (found == before.end() || (!byNumberAlone && found->second != what))
      lines << "\n    " << number << " " << what;
  }
  if (lines.str().empty()) return;
  out << "\n  the " << kind << ": " << after.size() << " where it found " << before.size() << ", left "
      << left << ":" << lines.str();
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
  for (std::size_t index = 0; index < before.locales.size(); ++index) {
    const auto& [what, was] = before.locales[index];
    const std::string& is = after.locales[index].second;
    if (was != is) out << "\n  the " << what << ": \"" << was << "\" -> \"" << is << "\"";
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
  writeLeftovers(before.threads, after.threads, "threads", "running", true, out);
  writeLeftovers(before.descriptors, after.descriptors, "descriptors", "open", false, out);
}

// Where CI is set every test runs, so that a pass there means the work was done: a skip fails, with its
// reason.
void failASkipWhereCiIsSet(const testing::TestResult& result) {
  if (std::getenv("CI") == nullptr || !result.Skipped()) return;
  for (int index = 0; index < result.total_part_count(); ++index) {
    const testing::TestPartResult& part = result.GetTestPartResult(index);
    if (!part.skipped()) continue;
    const std::string reason = part.message();
    ADD_FAILURE_AT(part.file_name() ? part.file_name() : "(unknown)", part.line_number())
        << "The test skipped, and where CI is set every test must run: "
        << (reason.empty() ? "it gave no reason" : reason);
  }
}

}  // namespace

std::map<int, std::string> runningThreads() {
  return readNumbered("/proc/self/task", false, [](const std::string& task) {
    std::ifstream comm(task + "/comm");
    std::string name;
    std::getline(comm, name);
    return "\"" + name + "\"";
  });
}

Isolation::Surroundings Isolation::Surroundings::now() {
  return {readEnvironment(), readLocales(),  readFolder(),     readFileModeMask(),
          readLimits(),      readHandlers(), runningThreads(), readDescriptors()};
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

void Isolation::OnTestEnd(const testing::TestInfo& test) {
  failASkipWhereCiIsSet(*test.result());
  std::ostringstream left;
  writeChanges(before_, Surroundings::now(), left);
  if (!left.str().empty()) ADD_FAILURE() << "The test left changed, for the tests after it:" << left.str();
}

}  // namespace testing_support
