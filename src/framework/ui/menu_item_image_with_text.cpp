/*
 * Builds a menu button from one image for each state and hangs its labels on those images, so that
 * text moves and scales with the image that bears it. The `create` overloads end in
 * `initWithNormalImage`, which runs the same setters that callers use later. A setter for an
 * image, font or text compares the new value with the recorded one and rebuilds only on a change.
 * Labels need an image to stand on, so the images are set before font and text. Presses come
 * through `selected` and `unselected`, clicks through `on_click`.
 */
#include "framework/ui/menu_item_image_with_text.h"

#include "framework/audio/audio_engine.h"
#include "framework/effects/effect_sprite.h"
#include "framework/sprites/image_manager.h"
#include "platform/actions/easing.h"
#include "platform/actions/tweens.h"

namespace scarecrow {
namespace {

using Button = MenuItemImageWithText;

constexpr std::array kStates = {Button::kNormal, Button::kSelected, Button::kDisabled};
constexpr std::array kImageNames = {"normal", "selected", "disabled"};

// Marks the press and release animations, so that one can stop the other without touching an
// image's other actions.
constexpr int kScaleActionTag = 291;
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.3f;
constexpr float kReleaseSeconds = 0.2f;

// Stores the value, and tells whether that changed anything.
bool change(std::string& field, const std::string& value) { return std::exchange(field, value) != value; }

}  // namespace

Button::Ptr MenuItemImageWithText::create(Text normal, Text selected, Text disabled, Text font, Text text,
                                          Callback callback) {
  auto item = make<Button>();
  item->initWithNormalImage(normal, selected, disabled, font, text, std::move(callback));
  return item;
}

Button::Ptr MenuItemImageWithText::create(Text normal, Text selected, Text font, Text text,
                                          Callback callback) {
  return create(normal, selected, normal, font, text, std::move(callback));
}

Button::Ptr MenuItemImageWithText::create(Text normal, Text selected, Callback callback) {
  return create(normal, selected, normal, "", "", std::move(callback));
}

Button::Ptr MenuItemImageWithText::create(Text normal, Callback callback) {
  // The disabled state gets no image here, whereas the overload with a selected image gives it the
  // normal one.
  return create(normal, normal, "", "", "", std::move(callback));
}

Button::Ptr MenuItemImageWithText::create() { return create("", "", "", "", "", {}); }

bool MenuItemImageWithText::initWithNormalImage(Text normal, Text selected, Text disabled, Text font,
                                                Text text, Callback callback) {
  setCallback(std::move(callback));
  setImageNormal(normal);
  setImageSelected(selected);
  setImageDisabled(disabled);
  setFont(font);
  setText(text);
  return NodeExt::init();
}

void MenuItemImageWithText::setFont(Text font) {
  if (change(line_.font, font)) buildText();
}

void MenuItemImageWithText::setText(Text text) {
  if (change(line_.text, text)) buildText();
}

void MenuItemImageWithText::setFont2(Text font) {
  if (change(line2_.font, font)) buildText2();
}

void MenuItemImageWithText::setText2(Text text) {
  if (change(line2_.text, text)) buildText2();
}

void MenuItemImageWithText::setCallback(Callback callback) {
  // The base class is handed only a call to `on_click`, a virtual method, so the sound and any
  // override apply whatever callback is set.
  ImageMenuItem::setCallback([this](Node& sender) { on_click(sender); });
  clickCallback_ = std::move(callback);
}

void MenuItemImageWithText::on_click(Node& sender) {
  if (!sound_.empty()) AudioEngine::shared()->playFx(sound_);
  // A copy, because the callback may replace itself.
  if (const Callback callback = clickCallback_) callback(sender);
}

void MenuItemImageWithText::setEnabled(bool enabled) {
  if (enabled != isEnabled()) ImageMenuItem::setEnabled(enabled);
}

void MenuItemImageWithText::selected() {
  ImageMenuItem::selected();
  scaleImages(kPressSeconds, kPressedScale);
}

void MenuItemImageWithText::unselected() {
  ImageMenuItem::unselected();
  scaleImages(kReleaseSeconds, 1);
}

Rect MenuItemImageWithText::rect() const {
  // Without a normal image the button's own size and anchor serve. An image of 40 by 20 with
  // anchor (0.5, 0.5), and the button at (100, 50), give a corner of (80, 40).
  const Node& shape = image(kNormal) ? *image(kNormal) : static_cast<const Node&>(*this);
  return {position() - shape.contentSize().extent() * shape.anchor(), shape.contentSize()};
}

// Centres the images on the middle of the normal one, so that states of different sizes do not
// jump and scaling keeps the centre still. Without a normal image nothing is placed;
// `setStateImage` calls this again when one arrives.
void MenuItemImageWithText::locateImages() {
  if (!image(kNormal)) return;
  for (const State state : kStates) {
    Node* const node = image(state);
    if (!node) continue;
    node->setAnchor(kCentre);
    node->setPosition(image(kNormal)->contentSize().extent() / 2.0f);
    node->setCascadesColor(true);
    node->setCascadesOpacity(true);
  }
}

void MenuItemImageWithText::buildText() {
  for (const State state : kStates) buildItemLabel(state);
}

void MenuItemImageWithText::buildText2() {
  for (const State state : kStates) buildItemLabel2(state);
}

IntrusivePtr<Node> MenuItemImageWithText::plainImage(Text name) { return ImageManager::sprite(name); }

IntrusivePtr<Node> MenuItemImageWithText::effectImage(Text name) {
  return EffectSprite::createWithSpriteFrame(ImageManager::shared()->spriteFrame(name));
}

std::string& MenuItemImageWithText::imageName(State state) {
  // The order must match the values of `State`, as it must in `kImageNames` and `labelOf`.
  return *std::array{&imageNormal_, &imageSelected_, &imageDisabled_}[state];
}

Button::LabelPtr& MenuItemImageWithText::labelOf(const Line& line, State state) {
  // The line is told by its address, so pass `line_` or `line2_` itself and not a copy.
  const auto labels = &line == &line_ ? std::array{&labelNormal_, &labelSelected_, &labelDisabled_}
                                      : std::array{&labelNormal2_, &labelSelected2_, &labelDisabled2_};
  return *labels[state];
}

void MenuItemImageWithText::setStateImage(State state, Text name, IntrusivePtr<Node> (*makeImage)(Text)) {
  // Plain and effect images share this record: asking for the same name again keeps the present
  // node, whichever maker is passed.
  if (!change(imageName(state), name)) return;

  const IntrusivePtr<Node> node = name.empty() ? nullptr : makeImage(name);
  // Labels outlive their image. An empty name gives a null node but keeps the label records, and
  // the next image takes those labels up, placed anew by its own size.
  if (node) {
    node->setName(kImageNames[state]);
    for (const auto& [line, fractions] : {std::pair(&line_, textFractions()), std::pair(&line2_, kCentre)}) {
      const LabelPtr& label = labelOf(*line, state);
      node->addChild(label);
      if (label) label->setPosition(node->contentSize().extent() * fractions);
    }
  }
  setImage(state, node);
  locateImages();
}

void MenuItemImageWithText::buildItemLabel(State state) {
  platform::Label* const label = buildLineLabel(line_, state, textFractions());
  if (label && textScaleSet_) label->setScale(textScale_);
  if (label && textColorSet_) label->setColor(textColor_);
}

void MenuItemImageWithText::buildItemLabel2(State state) { buildLineLabel(line2_, state, kCentre); }

platform::Label* MenuItemImageWithText::buildLineLabel(Line& line, State state, Vec2 fractions) {
  if (!image(state) || line.font.empty() || line.text.empty()) return nullptr;

  LabelPtr& label = labelOf(line, state);
  if (label) {
    label->setFont(line.font);
    label->setText(line.text);
  } else {
    label = platform::Label::create(line.font, line.text);
    image(state)->addChild(label, 0, line.labelName);
  }
  // For an image of 200 by 80, fractions of (0.5, 0.25) put the label at (100, 20).
  if (label) label->setPosition(image(state)->contentSize().extent() * fractions);
  return label.get();
}

void MenuItemImageWithText::scaleImages(float seconds, float scale) {
  namespace actions = platform::actions;
  if (!scaleEffect_) return;

  for (Node* const node : {image(kNormal), image(kSelected)}) {
    if (!node) continue;
    const ActionPtr action =
        actions::ease(actions::scaleTo(seconds, Vec2(scale)), actions::Easing::kIn, actions::powerCurve(2));
    action->setTag(kScaleActionTag);
    // A quick release may come before the press has run its 0.3 seconds; without this stop both
    // would set the scale at once.
    node->stopActionByTag(kScaleActionTag);
    node->runAction(action);
  }
}

}  // namespace scarecrow
