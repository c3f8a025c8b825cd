// The tests' own main, and the sanitizers' settings, built in so that a test run by hand behaves as under
// CTest. The leak check runs as soon as the tests are done: at exit the GL driver stops its threads while
// the leak checker looks at them.

#include <gtest/gtest.h>

#include "support/isolation.h"
#include "support/scoped_environment.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

extern "C" {
// The checker's own tracking of dynamic TLS reads garbage ranges of the GL driver's, and crashes on them.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __lsan_default_options() {
  return "suppressions=" SCARECROW_LEAK_SUPPRESSIONS ":print_suppressions=0";
}
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Silent, on an offscreen display, whatever test comes first, unless the one who runs them says otherwise.
  testing_support::ScopedEnvironment devices;
  devices.setIfUnset("SDL_VIDEODRIVER", "offscreen");
  devices.setIfUnset("SDL_AUDIODRIVER", "dummy");
  testing::UnitTest::GetInstance()->listeners().Append(new testing_support::Isolation);
  const int failures = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();
#endif
  return failures;
}
