#pragma once

#include <optional>

#include "framework/loader/node_ext.h"
#include "platform/scene/image_menu_item.h"
#include "platform/scene/label.h"

namespace scarecrow {

// The button of the scene files. Each state's image bears up to two lines of text; the images shrink under
// the finger, and a sound is played before the callback. An empty name or text stands for none.
class MenuItemImageWithText : public platform::ImageMenuItem, public NodeExt {
 public:
  using Ptr = IntrusivePtr<MenuItemImageWithText>;
  using LabelPtr = IntrusivePtr<platform::Label>;
  using Text = const std::string&;

  static Ptr create(Text normal, Text selected, Text disabled, Text font, Text text, Callback callback);
  static Ptr create(Text normal, Text selected, Text font, Text text, Callback callback);
  static Ptr create(Text normal, Text selected, Callback callback);
  static Ptr create(Text normal, Callback callback);
  static Ptr create();

  bool initWithNormalImage(Text normal, Text selected, Text disabled, Text font, Text text,
                           Callback callback);

  // By frame key or image file.
  void setImageNormal(Text name) { setStateImage(kNormal, name, plainImage); }
  void setImageSelected(Text name) { setStateImage(kSelected, name, plainImage); }
  void setImageDisabled(Text name) { setStateImage(kDisabled, name, plainImage); }
  // Images that can take shader effects, by frame key only.
  void setEffectImageNormal(Text name) { setStateImage(kNormal, name, effectImage); }
  void setEffectImageSelected(Text name) { setStateImage(kSelected, name, effectImage); }
  void setEffectImageDisabled(Text name) { setStateImage(kDisabled, name, effectImage); }

  // A change builds that line's labels, on the images that exist by then.
  void setFont(Text font);
  void setText(Text text);
  void setFont2(Text font);
  void setText2(Text text);

  // These reach the first line when it is next built. Scales multiply; a position is in fractions of the
  // image.
  void setTextColor(platform::Color color) { textColor_ = color; }
  void setTextScale(Vec2 scale) { textScale_ = textScale_.value_or(Vec2(1)) * scale; }
  void setTextPos(Vec2 fractions) { textPos_ = fractions; }

  void setSound(Text sound) { sound_ = sound; }
  void setScaleEffect(bool enabled) { scaleEffect_ = enabled; }
  void setCallback(Callback callback) override;
  virtual void on_click(Node& sender);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  void switchAnimation() {}

  // The normal image's area, in the parent's coordinates.
  Rect rect() const;

  // The setters replace only the record of a label, and add it to no image.
  LabelPtr getLabelNormal() const { return line_.labels[kNormal]; }
  LabelPtr getLabelSelected() const { return line_.labels[kSelected]; }
  LabelPtr getLabelDisabled() const { return line_.labels[kDisabled]; }
  LabelPtr getLabelNormal2() const { return line2_.labels[kNormal]; }
  LabelPtr getLabelSelected2() const { return line2_.labels[kSelected]; }
  LabelPtr getLabelDisabled2() const { return line2_.labels[kDisabled]; }
  void setLabelNormal(LabelPtr label) { line_.labels[kNormal] = std::move(label); }
  void setLabelSelected(LabelPtr label) { line_.labels[kSelected] = std::move(label); }
  void setLabelDisabled(LabelPtr label) { line_.labels[kDisabled] = std::move(label); }
  void setLabelNormal2(LabelPtr label) { line2_.labels[kNormal] = std::move(label); }
  void setLabelSelected2(LabelPtr label) { line2_.labels[kSelected] = std::move(label); }
  void setLabelDisabled2(LabelPtr label) { line2_.labels[kDisabled] = std::move(label); }

  void locateImages();
  void buildText();
  void buildText2();

 private:
  struct Line {
    const char* labelName;
    std::string font;
    std::string text;
    std::array<LabelPtr, kStateCount> labels;
  };

  static IntrusivePtr<Node> plainImage(Text name);
  static IntrusivePtr<Node> effectImage(Text name);

  void setStateImage(State state, Text name, IntrusivePtr<Node> (*makeImage)(Text));
  // Null when the state has no image or the line has nothing to show.
  platform::Label* buildItemLabel(Line& line, State state, Vec2 fractions);
  void scaleImages(float seconds, float scale);

  std::array<std::string, kStateCount> imageNames_;
  Line line_{"text"};
  Line line2_{"text2"};
  std::optional<platform::Color> textColor_;
  std::optional<Vec2> textScale_;
  Vec2 textPos_ = kCentre;
  std::string sound_;
  bool scaleEffect_ = true;
  Callback clickCallback_;
};

}  // namespace scarecrow
