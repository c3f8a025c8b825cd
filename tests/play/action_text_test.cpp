#include "play/action_text.h"

#include <gmock/gmock.h>

#include <utility>

#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using platform::Label;
using testing::ElementsAre;

struct Count {
  const char* name;
  const char* shown;  // When the count starts.
  float end;
  bool intMode;
  std::vector<float> moments;  // Seconds into a count of 1 s.
  std::vector<std::string> texts;
};

void PrintTo(const Count& count, std::ostream* out) { *out << count.name; }

// What the label shows at each moment of a running action.
std::vector<std::string> textsAt(platform::Action& action, const Label& label,
                                 const std::vector<float>& moments) {
  std::vector<std::string> texts;
  float at = 0;
  for (const float moment : moments) {
    action.step(moment - std::exchange(at, moment));
    texts.push_back(label.text());
  }
  return texts;
}

struct Labels {
  Labels() { engine.show(make<platform::Scene>()); }

  static IntrusivePtr<Label> showing(const std::string& text) {
    return Label::create("fonts/bebas.fnt", text);
  }

  testing_support::TestEngine engine;
};

class Counts : public testing::TestWithParam<Count>, public Labels {};
class CountingLabel : public testing::Test, public Labels {};

// The count starts from what the label shows, shows whole numbers rounded toward nought, and ends on the
// end value exactly.
TEST_P(Counts, FromWhatTheLabelShowsToTheEndValue) {
  const Count& count = GetParam();
  const auto label = showing(count.shown);
  const auto action = ActionText::create(1.0f, count.end, count.intMode);
  label->runAction(action);
  EXPECT_EQ(label->text(), count.shown) << "before the first step";
  EXPECT_EQ(textsAt(*action, *label, count.moments), count.texts);
  EXPECT_FALSE(action->isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    CountingLabel, Counts,
    testing::Values(Count{"FromAnEmptyLabel", "", 100, true, {0.25f, 1}, {"25", "100"}},
                    Count{"UpInWholeNumbers", "250", 350, true, {0.5f, 0.999f, 1}, {"300", "349", "350"}},
                    Count{"FromAFraction", "12.75", 20, true, {0.01f, 1}, {"12", "20"}},
                    Count{"DownTowardNought", "2", -4, true, {0.25f, 0.75f, 1}, {"0", "-2", "-4"}},
                    Count{"InHundredths", "0", 1, false, {0.47f, 1}, {"0.47", "1.00"}}),
    [](const testing::TestParamInfo<Count>& param) { return param.param.name; });

// A copy reads its own start; the reverse counts back to where the original started.
TEST_F(CountingLabel, ACopyStartsAfreshAndTheReverseCountsBack) {
  const auto label = showing("250");
  const auto count = ActionText::create(1, 350);
  label->runAction(count);
  count->step(1);
  ASSERT_EQ(label->text(), "350");

  const ActionPtr back = count->reverse();
  label->runAction(back);
  EXPECT_THAT(textsAt(*back, *label, {0.5f, 1}), ElementsAre("300", "250"));

  label->setText("100");
  const ActionPtr again = count->clone();
  label->runAction(again);
  EXPECT_THAT(textsAt(*again, *label, {0.5f, 1}), ElementsAre("225", "350"));
}

}  // namespace
}  // namespace scarecrow
