/*
 * Drives a button made of up to three images, one for each state, which can bear one or two lines
 * of text. The tests set images, fonts and texts through the button and then look at the nodes
 * that result: a state's labels are children of its image, under the names text and text2. They
 * also press, release and activate the button, letting time pass in the engine to watch the
 * scaling and listening to the recording for the click. Buttons holds the scene and loads the
 * image sheet they share.
 */
#include "framework/ui/menu_item_image_with_text.h"

#include <gmock/gmock.h>

#include "../audio/beep_file.h"
#include "framework/audio/audio_engine.h"
#include "framework/effects/effect_sprite.h"
#include "framework/sprites/image_manager.h"
#include "framework/ui/scroll_menu.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "support/sound_recording.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using Button = MenuItemImageWithText;
using platform::Label;

constexpr const char* kCard = "common-images::card.png";
constexpr const char* kCategory = "common-images::category.png";
constexpr const char* kSelectedCategory = "common-images::category-selected.png";
constexpr const char* kFont = "fonts/bebas.fnt";

// A base class is built before the members of the class derived from it and destroyed after them,
// so the recording outlives the engine in Buttons.
struct Speakers {
  testing_support::SoundRecording recording;
};

// The recording comes first, because the engine's mixer plays into it.
class Buttons : public Speakers, public testing::Test {
 protected:
  // The sheet has to be loaded before a button names one of its images with the prefix
  // common-images.
  Buttons() {
    engine.show(scene);
    ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images");
  }

  // Gives null when there is no image, no child of that name, or a child that is not a Label. A
  // null alone does not tell which, so tests that need the label assert it first.
  static Label* label(const Node* image, const char* name = "text") {
    return image ? dynamic_cast<Label*>(image->getChildByName(name)) : nullptr;
  }

  testing_support::TestEngine engine;
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
};

// The button takes its size from the normal image, and the other images are placed at the middle
// of that one, whatever their own size. Each label is centred on its own image instead.
TEST_F(Buttons, EachStatesImageIsCentredOnTheNormalOneAndBearsTheText) {
  const auto button = Button::create(kCategory, kSelectedCategory, kCard, kFont, "Go", {});
  const Node* const normal = button->image(Button::kNormal);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(button->contentSize(), normal->contentSize());
  const Vec2 centre = normal->contentSize().extent() / 2.0f;
  // The first pair is spelled out to fix the element type, which lets the other two be bare
  // braces.
  for (const auto& [state, name] : {std::pair{Button::kNormal, "normal"},
                                    {Button::kSelected, "selected"},
                                    {Button::kDisabled, "disabled"}}) {
    const Node* const image = button->image(state);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->name(), name);
    EXPECT_EQ(image->anchor(), Node::kCentre);
    EXPECT_EQ(image->position(), centre);
    ASSERT_NE(label(image), nullptr) << name;
    EXPECT_EQ(label(image)->text(), "Go");
    EXPECT_EQ(label(image)->position(), image->contentSize().extent() / 2.0f);
  }
  // The getters hand out the very labels that hang on the images, not copies, so addresses are
  // compared.
  EXPECT_EQ(button->getLabelNormal().get(), label(normal));
  EXPECT_EQ(button->getLabelDisabled().get(), label(button->image(Button::kDisabled)));
  EXPECT_TRUE(button->cascadesOpacity());

  const Rect area = button->rect();
  EXPECT_EQ(area.size, normal->contentSize());
  EXPECT_EQ(area.centre(), button->position());
}

// With one image, create fills in the selected state but leaves the disabled one empty. With two
// images, or through push on a menu, the disabled state is filled in as well.
TEST_F(Buttons, ShorterFormsStandTheNormalImageInForTheOthers) {
  const auto alone = Button::create(kCategory, {});
  EXPECT_NE(alone->image(Button::kSelected), nullptr);
  EXPECT_EQ(alone->image(Button::kDisabled), nullptr);

  const auto pair = Button::create(kCategory, kSelectedCategory, {});
  EXPECT_NE(pair->image(Button::kDisabled), nullptr);

  const auto pushed = ScrollMenu::create()->push(kCategory, {});
  EXPECT_NE(pushed->image(Button::kDisabled), nullptr);

  const auto empty = Button::create();
  EXPECT_EQ(empty->image(Button::kNormal), nullptr);
  EXPECT_EQ(empty->contentSize(), Size());
}

// A label needs an image, a font and a text. Setting the text or the font builds the labels that
// are missing; setting an image for a state that had none does not.
TEST_F(Buttons, TextIsBuiltOnTheImagesPresentWhenItOrItsFontLastChanged) {
  const auto button = Button::create();
  button->setImageNormal(kCategory);
  button->setText("One");
  EXPECT_EQ(label(button->image(Button::kNormal)), nullptr);  // No font yet.
  button->setFont(kFont);
  ASSERT_NE(label(button->image(Button::kNormal)), nullptr);

  // This image arrives after the text, so it stays bare until the next setText, which builds its
  // label and rewrites the one on the normal image.
  button->setImageSelected(kSelectedCategory);
  EXPECT_EQ(label(button->image(Button::kSelected)), nullptr);
  button->setText("Two");
  ASSERT_NE(label(button->image(Button::kSelected)), nullptr);
  EXPECT_EQ(label(button->image(Button::kNormal))->text(), "Two");

  button->setText("");  // Stands for nothing: the labels keep what they show.
  EXPECT_EQ(label(button->image(Button::kNormal))->text(), "Two");

  Node* const normal = button->image(Button::kNormal);
  button->setImageNormal(kCategory);  // The name it has: nothing changes.
  EXPECT_EQ(button->image(Button::kNormal), normal);
  button->setImageNormal("");
  EXPECT_EQ(button->image(Button::kNormal), nullptr);
}

TEST_F(Buttons, AReplacedImageTakesItsStatesTextWithIt) {
  const auto button = Button::create(kCategory, kSelectedCategory, kFont, "Go", {});
  button->setFont2(kFont);
  button->setText2("Now");
  // The counted pointer keeps the label alive whatever becomes of the old image, so an equal
  // address below proves that the same object has moved to the new one.
  const IntrusivePtr<Label> first = button->getLabelNormal();

  button->setImageNormal(kCard);
  Node* const card = button->image(Button::kNormal);
  EXPECT_EQ(card->name(), "normal");
  EXPECT_EQ(label(card), first.get());
  EXPECT_EQ(label(card)->position(), card->contentSize().extent() / 2.0f);
  ASSERT_NE(label(card, "text2"), nullptr);
  EXPECT_EQ(label(card, "text2")->text(), "Now");

  button->setText("Later");
  EXPECT_EQ(label(card)->text(), "Later");
  // The two children are text and text2. A third would mean that setText had added a label instead
  // of rewriting the one there.
  EXPECT_EQ(card->getChildrenCount(), 2U);

  // The effect setter records the image name just as the plain setter does, so the plain one,
  // given the same name afterwards, leaves the EffectSprite in place.
  button->setEffectImageSelected(kCard);
  EXPECT_NE(dynamic_cast<EffectSprite*>(button->image(Button::kSelected)), nullptr);
  EXPECT_EQ(label(button->image(Button::kSelected))->text(), "Later");
  button->setImageSelected(kCard);  // The same name, so nothing changes.
  EXPECT_NE(dynamic_cast<EffectSprite*>(button->image(Button::kSelected)), nullptr);
}

// Colour, scale and place are set while no label exists yet. They are kept and applied when the
// first line is built, and the second line takes none of them.
TEST_F(Buttons, ColourScaleAndPlaceReachTheFirstLineAtItsNextBuild) {
  constexpr platform::Color kRed{255, 0, 0};
  const auto button = Button::create(kCategory, {});
  button->setImageNormal(kCategory);
  button->setFont2(kFont);
  button->setTextColor(kRed);
  // Each call multiplies the scale reached so far instead of replacing it: 2 x 2 gives 4 across
  // and 2 x 1 gives 2 up, hence the (4, 2) expected below.
  button->setTextScale({2, 2});
  button->setTextScale({2, 1});
  // The place is a fraction of the image's size: a quarter of the way across, at the top edge.
  button->setTextPos({0.25f, 1});
  button->setText2("Second");
  button->setFont(kFont);
  button->setText("First");

  const Node* const image = button->image(Button::kNormal);
  const Label& first = *label(image);
  EXPECT_EQ(first.scale(), Vec2(4, 2));
  EXPECT_EQ(first.color(), kRed);
  EXPECT_EQ(first.position(), image->contentSize().extent() * Vec2(0.25f, 1));

  const Label& second = *label(image, "text2");
  EXPECT_EQ(second.scale(), Vec2(1, 1));
  EXPECT_EQ(second.color(), platform::kWhite);
  EXPECT_EQ(second.anchor(), Node::kCentre);
  EXPECT_EQ(second.position(), image->contentSize().extent() / 2.0f);
}

// The label handed in becomes the one that setText writes to, but it is not attached to the image,
// so its parent stays null throughout.
TEST_F(Buttons, ALabelSetterReplacesOnlyTheRecord) {
  const auto button = Button::create(kCategory, {});
  button->setFont(kFont);
  button->setText("Go");
  const auto other = Label::create(kFont, "Other");
  button->setLabelNormal(other);
  EXPECT_EQ(button->getLabelNormal(), other);
  EXPECT_EQ(other->parent(), nullptr);
  button->setText("Again");
  EXPECT_EQ(other->text(), "Again");
  EXPECT_EQ(other->parent(), nullptr);
}

// Both the normal and the selected image are scaled, though only one of them is visible, so they
// keep the same size. The disabled image is left alone.
TEST_F(Buttons, PressingShrinksTheImagesAndReleasingGrowsThemBack) {
  const auto button = Button::create(kCategory, kSelectedCategory, kCard, kFont, "Go", {});
  Node& normal = *button->image(Button::kNormal);
  Node& selected = *button->image(Button::kSelected);
  Node& disabled = *button->image(Button::kDisabled);
  scene->addChild(button);

  button->selected();
  EXPECT_TRUE(selected.isVisible());
  EXPECT_FALSE(normal.isVisible());
  // After 0.15 s the scale is still between 1 and 0.8; after 0.35 s in all it has come to rest at
  // 0.8.
  engine.advance(0.15f);
  EXPECT_LT(normal.scale().x, 1);
  EXPECT_GT(normal.scale().x, 0.8f);
  engine.advance(0.2f);
  EXPECT_FLOAT_EQ(normal.scale().x, 0.8f);
  EXPECT_FLOAT_EQ(selected.scale().y, 0.8f);
  EXPECT_EQ(disabled.scale(), Vec2(1, 1));

  button->unselected();
  engine.advance(0.1f);
  const float midway = normal.scale().x;
  EXPECT_GT(midway, 0.8f);
  button->selected();  // Shrinks again from where it was.
  // One frame is enough to tell the cases apart: a press that started over from full size would be
  // far outside the tolerance of 0.01.
  engine.advance(testing_support::TestEngine::kFrameSeconds);
  EXPECT_NEAR(normal.scale().x, midway, 0.01f);
  engine.advance(0.4f);
  EXPECT_FLOAT_EQ(normal.scale().x, 0.8f);
  button->unselected();
  engine.advance(0.25f);
  EXPECT_FLOAT_EQ(normal.scale().x, 1);

  // Switched off only once the scale is back at 1, so that the exact comparison below shows the
  // press left it untouched.
  button->setScaleEffect(false);
  button->selected();
  engine.advance(0.4f);
  EXPECT_EQ(normal.scale(), Vec2(1, 1));
}

TEST_F(Buttons, AClickPlaysItsSoundAndRunsTheCallbackWhileEnabled) {
  // The button is later given the bare name click, which stands for this path and ending. The file
  // is written before the first click that needs it.
  engine.folder().write("my assets/audios/click.mp3", testing_audio::beepFile(0.25f));
  std::vector<std::string> clicks;
  // The callback holds a reference to clicks, which is declared before the button and so outlives
  // it.
  const auto button = Button::create(kCategory, [&](Node& sender) { clicks.push_back(sender.name()); });
  button->setName("ok");

  button->activate();
  EXPECT_THAT(clicks, testing::ElementsAre("ok"));
  EXPECT_EQ(recording.listen(0.3f).loudest(), 0);

  button->setSound("click");
  button->activate();
  EXPECT_EQ(clicks.size(), 2U);
  EXPECT_GT(recording.listen(0.3f).loudest(), 0.2f);

  // Disabling stops both effects of activate: no sound is heard and the count of clicks stays at
  // 2.
  button->setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  button->activate();
  EXPECT_EQ(recording.listen(0.3f).loudest(), 0);
  EXPECT_EQ(clicks.size(), 2U);

  button->setEnabled(true);
  // Without a callback, activate still plays the sound and must not try to call the empty
  // function.
  button->setCallback({});
  button->activate();
  EXPECT_GT(recording.listen(0.3f).loudest(), 0.2f);
}

}  // namespace
}  // namespace scarecrow
