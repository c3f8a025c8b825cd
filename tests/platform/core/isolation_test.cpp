#include "support/isolation.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <pthread.h>
#include <unistd.h>

#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <latch>
#include <locale>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/own_mounts.h"
#include "support/scoped_environment.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The listener of the tests' main, run once more inside a test around a careless step, as it runs around
// every test. Each step is undone once judged, so that the listener around the real test finds nothing.
class Isolation : public testing::Test {
 protected:
  // What the listener says as the test ends, one message to a failure.
  std::vector<std::string> failuresAfter(const std::function<void()>& step) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    testing::TestPartResultArray failures;
    {
      const testing::ScopedFakeTestPartResultReporter intercepting(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      listener_.OnTestStart(test);
      step();
      listener_.OnTestEnd(test);
    }
    std::vector<std::string> messages;
    messages.reserve(static_cast<std::size_t>(failures.size()));
    for (int index = 0; index < failures.size(); ++index)
      messages.emplace_back(failures.GetTestPartResult(index).message());
    return messages;
  }

 private:
  testing_support::Isolation listener_;
};

TEST_F(Isolation, PassesATestThatPutsBackWhatItChanged) {
  EXPECT_THAT(failuresAfter([] {
                const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
                std::setlocale(LC_NUMERIC, "C.UTF-8");
                std::setlocale(LC_NUMERIC, numbers.c_str());
                std::thread([] {}).join();
                close(open("/dev/null", O_RDONLY | O_CLOEXEC));
              }),
              IsEmpty());
}

TEST_F(Isolation, NamesEachCategoryOfTheLocaleThatATestChanged) {
  const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
  EXPECT_THAT(failuresAfter([] { std::setlocale(LC_NUMERIC, "C.UTF-8"); }),
              ElementsAre(HasSubstr("the locale's LC_NUMERIC: \"" + numbers + "\" -> \"C.UTF-8\"")));
  std::setlocale(LC_NUMERIC, numbers.c_str());

  // A locale made of parts has no name, and leaves the C library's as it is.
  std::locale global;
  EXPECT_THAT(
      failuresAfter([&] { global = std::locale::global(std::locale(global, new std::numpunct<char>)); }),
      ElementsAre(HasSubstr("the C++ global locale: \"" + global.name() + "\" -> \"*\"")));
  std::locale::global(global);
}

TEST_F(Isolation, NamesAThreadThatATestLeftRunning) {
  std::latch released(1);
  std::thread forgotten;
  EXPECT_THAT(failuresAfter([&] {
                forgotten = std::thread([&] { released.wait(); });
                pthread_setname_np(forgotten.native_handle(), "forgotten");
              }),
              ElementsAre(testing::ContainsRegex("the threads: [0-9]+ where it found [0-9]+, left running:\n"
                                                 " +[0-9]+ \"forgotten\"$")));
  released.count_down();
  forgotten.join();
}

TEST_F(Isolation, NamesADescriptorThatATestLeftOpenAndWhatItIsOpenOn) {
  int descriptor = -1;
  const std::vector<std::string> failures =
      failuresAfter([&] { descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC); });
  EXPECT_THAT(failures,
              ElementsAre(HasSubstr("left open:\n    " + std::to_string(descriptor) + " on /dev/null")));
  close(descriptor);
}

// The skip has to stand in the test's own result, which only a child may keep.
TEST_F(Isolation, FailsASkipWhereCiIsSetNamingItsReason) {
  testing_support::inChild([this] {
    [] { GTEST_SKIP() << "no device to try it on"; }();
    testing_support::ScopedEnvironment ci;
    ci.unset("CI");
    EXPECT_THAT(failuresAfter([] {}), IsEmpty());
    ci.set("CI", "true");
    EXPECT_THAT(
        failuresAfter([] {}),
        ElementsAre(HasSubstr("The test skipped, and where CI is set every test must run: no device to "
                              "try it on")));
  });
}

// A change could move the environment under another thread that reads it.
TEST(ScopedEnvironment, ChangesNothingWhileAnotherThreadRuns) {
  testing_support::ScopedEnvironment environment;
  std::latch released(1);
  std::thread reader([&] { released.wait(); });
  EXPECT_THAT([&] { environment.set("SCARECROW_PROBE", "1"); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::ContainsRegex("Cannot change SCARECROW_PROBE while [0-9]+ threads run")));
  EXPECT_EQ(std::getenv("SCARECROW_PROBE"), nullptr);
  released.count_down();
  reader.join();
  environment.set("SCARECROW_PROBE", "1");
  EXPECT_STREQ(std::getenv("SCARECROW_PROBE"), "1");
}

}  // namespace
