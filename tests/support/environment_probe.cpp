// Takes the steps that its arguments name, in their order, so that the environment guard can be shown both
// an order that it lets pass and one that it must stop:
//   thread          starts a thread that reads the environment, and waits for it
//   setenv, unsetenv, putenv, clearenv
//                   changes the environment with that call
//   forked-setenv   forks, and changes the environment in the child alone
// Exits with 0 when every step was taken, and with the child's status when a forked one was not.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string_view>
#include <thread>

namespace {

constexpr const char* kVariable = "ENVIRONMENT_PROBE";

int readInAThread() {
  std::thread([] { std::getenv(kVariable); }).join();
  return EXIT_SUCCESS;
}

int inForkedChild(const std::function<void()>& step) {
  const pid_t child = fork();
  if (child == 0) {
    step();
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Step {
  std::string_view name;
  std::function<int()> take;
};

char assignment[] = "ENVIRONMENT_PROBE=put";

const Step kSteps[] = {
    {"thread", readInAThread},
    {"setenv", [] { return setenv(kVariable, "set", 1); }},
    {"unsetenv", [] { return unsetenv(kVariable); }},
    {"putenv", [] { return putenv(assignment); }},
    {"clearenv", [] { return clearenv(); }},
    {"forked-setenv", [] { return inForkedChild([] { setenv(kVariable, "forked", 1); }); }},
};

}  // namespace

int main(int count, char** arguments) {
  for (const std::string_view name : std::span(arguments, count).subspan(1)) {
    const auto step = std::ranges::find(kSteps, name, &Step::name);
    if (step == std::end(kSteps)) {
      std::fprintf(stderr, "environment probe: no such step as \"%.*s\"\n", static_cast<int>(name.size()),
                   name.data());
      return EXIT_FAILURE;
    }
    if (const int status = step->take(); status != EXIT_SUCCESS) return status;
  }
  return EXIT_SUCCESS;
}
