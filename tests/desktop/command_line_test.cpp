#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/configuration.h"
#include "desktop/program.h"

namespace scarecrow {
namespace {

const std::string kBadFrame = "scarecrow: --frame takes WIDTHxHEIGHT, each from 1 to 8192\n";
constexpr int kBadArgument = 2;

struct FrameCase {
  const char* name;
  std::optional<const char*> value;  // None when --frame is the last argument.
  int status;
  std::string errors;
  platform::Size frame;  // Of a good value.
};

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// The program as a shell would start it.
Outcome run(const std::vector<const char*>& arguments) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = runProgram(arguments);
  std::string output = testing::internal::GetCapturedStdout();
  return {status, std::move(output), testing::internal::GetCapturedStderr()};
}

class Frames : public testing::TestWithParam<FrameCase> {};

// Asking for the version as well keeps a good frame from starting the game.
TEST_P(Frames, AreTakenOrRefusedBeforeTheGameStarts) {
  const FrameCase& frame = GetParam();
  std::vector<const char*> arguments = {"--frame"};
  if (frame.value) arguments.insert(arguments.end(), {*frame.value, "--version"});
  const Outcome outcome = run(arguments);

  EXPECT_EQ(outcome.status, frame.status);
  EXPECT_EQ(outcome.errors, frame.errors);
  if (frame.status == 0) {
    EXPECT_EQ(outcome.output, std::string("scarecrow ") + kVersion + "\n");
    EXPECT_EQ(CommandLine::parse(arguments).frame, frame.frame);
  } else {
    EXPECT_EQ(outcome.output, "");
  }
}

INSTANTIATE_TEST_SUITE_P(, Frames,
                         testing::Values(FrameCase{"Ordinary", "640x960", 0, "", {640, 960}},
                                         FrameCase{"AtTheLimits", "1x8192", 0, "", {1, 8192}},
                                         FrameCase{"TooWide", "8193x960", kBadArgument, kBadFrame},
                                         FrameCase{"OfNoPixels", "640x0", kBadArgument, kBadFrame},
                                         FrameCase{"WithoutAHeight", "640x", kBadArgument, kBadFrame},
                                         FrameCase{"OfOneSide", "640", kBadArgument, kBadFrame},
                                         FrameCase{"WithUnits", "640x960px", kBadArgument, kBadFrame},
                                         FrameCase{"BeyondAnInt", "99999999999x960", kBadArgument, kBadFrame},
                                         FrameCase{"Missing", std::nullopt, kBadArgument, kBadFrame}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

}  // namespace
}  // namespace scarecrow
