// The tests' own main, and the sanitizers' settings, built in so that a test run by hand behaves as under
// CTest. The leak check runs as soon as the tests are done: at exit the GL driver stops its threads while
// the leak checker looks at them.

#include <gtest/gtest.h>

#include "support/isolation.h"
#include "support/loopback_server.h"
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
  // Set for the whole run while the process has one thread, since no test may change the environment under
  // another: silent, on an offscreen display, unless the one who runs them says otherwise, and the loopback
  // server reached directly, whatever proxy the environment names.
  testing_support::ScopedEnvironment environment;
  environment.setIfUnset("SDL_VIDEODRIVER", "offscreen");
  environment.setIfUnset("SDL_AUDIODRIVER", "dummy");
  environment.set("no_proxy", testing_support::LoopbackServer::kAddress);
  testing::UnitTest::GetInstance()->listeners().Append(new testing_support::Isolation);
  const int failures = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();
#endif
  return failures;
}
