// The tests' own main, which checks for leaks as soon as the tests are done. At exit the GL driver stops
// its threads while the leak checker looks at them, and the checker itself may then crash.

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failures = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();
#endif
  return failures;
}
