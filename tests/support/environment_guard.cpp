// Stands in front of the C library's start of a thread and of every call that changes the environment, in a
// program that it is preloaded into. A change may move the array of variables while another thread walks it
// in getenv, so once a second thread has started, a change is named on stderr and the program aborts, leaving
// a core that shows who made it. A child of fork has one thread again, and may change its own environment
// before it runs another program.

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> threadsStarted{false};

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void refuseOnceThreadsStarted(const char* change, const char* what) {
  if (!threadsStarted.load()) return;
  std::fprintf(stderr, "environment guard: %s(\"%s\") after a thread started\n", change, what);
  std::abort();
}

[[gnu::constructor]] void forgetThreadsInForkedChildren() {
  pthread_atfork(nullptr, nullptr, [] { threadsStarted.store(false); });
}

}  // namespace

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) {
  static const auto create = next<decltype(pthread_create)>("pthread_create");
  threadsStarted.store(true);
  return create(thread, attributes, start, argument);
}

int setenv(const char* name, const char* value, int overwrite) {
  static const auto set = next<decltype(setenv)>("setenv");
  refuseOnceThreadsStarted("setenv", name);
  return set(name, value, overwrite);
}

int unsetenv(const char* name) {
  static const auto unset = next<decltype(unsetenv)>("unsetenv");
  refuseOnceThreadsStarted("unsetenv", name);
  return unset(name);
}

int putenv(char* assignment) {
  static const auto put = next<decltype(putenv)>("putenv");
  refuseOnceThreadsStarted("putenv", assignment);
  return put(assignment);
}

int clearenv() {
  static const auto clear = next<decltype(clearenv)>("clearenv");
  refuseOnceThreadsStarted("clearenv", "");
  return clear();
}

}  // extern "C"
