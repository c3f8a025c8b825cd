/*
 * Checks what the program makes of its arguments, from the frame size and the requests for help or
 * the version to lines it must refuse. Two tables of cases drive most of it: a line that must be
 * answered or refused goes through run, which captures both streams around runProgram and hands
 * back an Outcome to be compared whole, while a line that would play goes only to
 * CommandLine::parse. The last test runs the program in child processes whose standard output is a
 * full device.
 */
#include "desktop/command_line.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "desktop/configuration.h"
#include "desktop/program.h"

namespace scarecrow {
namespace {

// Compared to the letter, newline included, so the program's wording and its limits cannot change
// without this line.
const std::string kBadFrame = "scarecrow: --frame takes WIDTHxHEIGHT, each from 1 to 8192\n";
// The status of a refused line, kept apart from the 1 with which an answer that cannot be written
// out fails.
constexpr int kBadArgument = 2;

struct Outcome {
  int status;
  std::string output;
  std::string errors;

  // Takes in all three fields, so the right status still fails a case when text lands on the wrong
  // stream.
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Outcome;
// without it a failed comparison would print raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "status " << outcome.status << ", output \"" << outcome.output << "\", errors \""
          << outcome.errors << '"';
}

// The program as a shell would start it. None of the lines run here get as far as the game.
Outcome run(const std::vector<const char*>& arguments) {
  // Both captures start before the program runs and both are ended below, since GoogleTest aborts
  // when a stream is captured again while its last capture is still open.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = runProgram(arguments);
  std::string output = testing::internal::GetCapturedStdout();
  return {status, std::move(output), testing::internal::GetCapturedStderr()};
}

// The usage and the version are taken from the program's own constants, so only the newline and
// the name before the version are fixed here.
const Outcome kHelpShown = {0, std::string(CommandLine::kUsage) + "\n", ""};
const Outcome kVersionShown = {0, std::string("scarecrow ") + kVersion + "\n", ""};

// A case that leaves out its last field expects a refusal, as the omitted optional is empty.
struct FrameCase {
  const char* name;
  std::optional<const char*> value;     // None when --frame is the last argument.
  std::optional<platform::Size> frame;  // None when the value is refused.
};

class Frames : public testing::TestWithParam<FrameCase> {};

// Each value is given as GNU programs take it, apart and joined by "=", so that a missing one is also
// "--frame=" with nothing after it.
TEST_P(Frames, AreTakenOrRefusedBeforeTheGameStarts) {
  const FrameCase& frame = GetParam();
  std::vector<const char*> apart = {"--frame"};
  if (frame.value) apart.push_back(*frame.value);
  // Has to outlive the loop, as the argument list holds only a pointer into it.
  const std::string joined = std::string("--frame=") + frame.value.value_or("");

  for (const std::vector<const char*>& arguments : {apart, {joined.c_str()}}) {
    // The last argument tells the two forms apart in a failure: "640x960" when apart,
    // "--frame=640x960" when joined.
    SCOPED_TRACE(arguments.back());
    if (frame.frame) {
      // An accepted size is only parsed, since running the line would go on to start the game.
      EXPECT_EQ(CommandLine::parse(arguments).frame, *frame.frame);
    } else {
      // The outer parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ(run(arguments), (Outcome{kBadArgument, "", kBadFrame}));
    }
  }
}

// The sizes sit on the limits or just past them: 8192 is taken, 8193 and 0 are not. 4294967936 is
// 2^32 + 640, so a height cut to 32 bits would pass for a valid 640; the case holds the parser to
// refusing it. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Frames,
                         testing::Values(FrameCase{"Ordinary", "640x960", platform::Size{640, 960}},
                                         FrameCase{"AtTheLimits", "1x8192", platform::Size{1, 8192}},
                                         FrameCase{"TooWide", "8193x960"}, FrameCase{"OfNoPixels", "640x0"},
                                         FrameCase{"Negative", "-640x960"},
                                         FrameCase{"WithoutAHeight", "640x"}, FrameCase{"OfOneSide", "640"},
                                         FrameCase{"WithUnits", "640x960px"},
                                         FrameCase{"BeyondAnInt", "99999999999x960"},
                                         FrameCase{"HeightBeyondAnInt", "640x4294967936"},
                                         FrameCase{"Missing", std::nullopt}),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

// "--" is no argument of its own, so a line that ends with it plays.
TEST(Options, EndAtADoubleDash) {
  EXPECT_EQ(CommandLine::parse(std::vector<const char*>{"--"}).request, CommandLine::Request::kPlay);
  // What came before the double dash still counts: the frame is kept and the line plays.
  const CommandLine line = CommandLine::parse(std::vector<const char*>{"--frame=640x960", "--"});
  EXPECT_EQ(line.request, CommandLine::Request::kPlay);
  EXPECT_EQ(line.frame, (platform::Size{640, 960}));
}

struct LineCase {
  const char* name;
  std::vector<const char*> arguments;
  Outcome outcome;
};

class Lines : public testing::TestWithParam<LineCase> {};

// Help and the version are answered, and exit well, whatever else the line holds.
TEST_P(Lines, AreAnsweredAsGnuProgramsAnswerThem) {
  EXPECT_EQ(run(GetParam().arguments), GetParam().outcome);
}

// A request wins over a bad frame or an unknown argument on either side of it, and is not
// swallowed as the value of --frame. That holds only up to "--": a later "--help" is one more
// unexpected argument. Among errors, a bad frame ahead of "--" is reported rather than the word
// after it, and a second --frame is refused even when it repeats the same size.
INSTANTIATE_TEST_SUITE_P(
    , Lines,
    testing::Values(
        LineCase{"Help", {"--help"}, kHelpShown}, LineCase{"Version", {"--version"}, kVersionShown},
        LineCase{"HelpBeforeABadFrame", {"--help", "--frame", "0x5"}, kHelpShown},
        LineCase{"HelpAfterABadFrame", {"--frame", "0x5", "--help"}, kHelpShown},
        LineCase{"HelpInPlaceOfTheFrame", {"--frame", "--help"}, kHelpShown},
        LineCase{"VersionAfterAnUnknownArgument", {"-x", "--version"}, kVersionShown},
        LineCase{"TheFirstRequestWins", {"--version", "--help"}, kVersionShown},
        LineCase{"HelpBeforeTheEndOfOptions", {"--help", "--", "--frame"}, kHelpShown},
        LineCase{"UnknownArgument",
                 {"--frames", "640x960"},
                 {kBadArgument, "", "scarecrow: unknown argument '--frames' (try --help)\n"}},
        LineCase{"UnknownArgumentWithAValue",
                 {"--frames=640x960"},
                 {kBadArgument, "", "scarecrow: unknown argument '--frames=640x960' (try --help)\n"}},
        LineCase{
            "HelpAfterTheEndOfOptions",
            {"--", "--help"},
            {kBadArgument, "", "scarecrow: unexpected argument '--help' after -- (the game takes none)\n"}},
        LineCase{
            "ArgumentAfterTheEndOfOptions",
            {"--frame=640x960", "--", "words"},
            {kBadArgument, "", "scarecrow: unexpected argument 'words' after -- (the game takes none)\n"}},
        LineCase{
            "BadFrameBeforeTheEndOfOptions", {"--frame=0x5", "--", "words"}, {kBadArgument, "", kBadFrame}},
        LineCase{"TheEndOfOptionsInPlaceOfTheFrame", {"--frame", "--"}, {kBadArgument, "", kBadFrame}},
        LineCase{"RepeatedFrame",
                 {"--frame", "640x960", "--frame", "640x960"},
                 {kBadArgument, "", "scarecrow: --frame is given more than once\n"}},
        LineCase{"RepeatedFrameJoinedAndApart",
                 {"--frame=640x960", "--frame", "200x200"},
                 {kBadArgument, "", "scarecrow: --frame is given more than once\n"}}),
    [](const testing::TestParamInfo<LineCase>& param) { return param.param.name; });

// An answer that cannot be written out, here onto a full device, fails as GNU programs fail, naming the
// error, rather than exiting well with nothing shown.
TEST(Answers, ThatCannotBeWrittenOutFailNamingTheError) {
  // Linux fails each write to this device with ENOSPC, which gives the message expected below.
  const int fullDevice = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fullDevice, 0) << "cannot open /dev/full: " << std::strerror(errno);
  for (const char* request : {"--help", "--version"}) {
    SCOPED_TRACE(request);
    // Runs only in the child of the death test, so the test's own standard output is left as it
    // was.
    const auto answerIntoTheFullDevice = [&] {
      dup2(fullDevice, STDOUT_FILENO);
      // _Exit flushes no stdio buffers, so runProgram itself must flush its answer and notice the
      // failure; text left in a buffer would be lost and the status would not be 1.
      std::_Exit(runProgram(std::vector<const char*>{request}));
    };
    // Eq matches the whole of the child's error stream, where a plain string would be searched for
    // as a regular expression.
    EXPECT_EXIT(answerIntoTheFullDevice(), testing::ExitedWithCode(1),
                testing::Eq("scarecrow: write error: No space left on device\n"));
  }
  close(fullDevice);
}

}  // namespace
}  // namespace scarecrow
