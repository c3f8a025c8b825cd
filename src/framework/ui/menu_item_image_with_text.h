#pragma once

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
  void setTextColor(platform::Color color) {
    textColor_ = color;
    textColorSet_ = true;
  }
  void setTextScale(Vec2 scale) {
    textScale_ *= scale;
    textScaleSet_ = true;
  }
  void setTextPos(Vec2 fractions) {
    textPos_ = fractions;
    textPosSet_ = true;
  }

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
  LabelPtr getLabelNormal() const { return labelNormal_; }
  LabelPtr getLabelSelected() const { return labelSelected_; }
  LabelPtr getLabelDisabled() const { return labelDisabled_; }
  LabelPtr getLabelNormal2() const { return labelNormal2_; }
  LabelPtr getLabelSelected2() const { return labelSelected2_; }
  LabelPtr getLabelDisabled2() const { return labelDisabled2_; }
  void setLabelNormal(LabelPtr label) { labelNormal_ = std::move(label); }
  void setLabelSelected(LabelPtr label) { labelSelected_ = std::move(label); }
  void setLabelDisabled(LabelPtr label) { labelDisabled_ = std::move(label); }
  void setLabelNormal2(LabelPtr label) { labelNormal2_ = std::move(label); }
  void setLabelSelected2(LabelPtr label) { labelSelected2_ = std::move(label); }
  void setLabelDisabled2(LabelPtr label) { labelDisabled2_ = std::move(label); }

  void locateImages();
  void buildText();
  void buildText2();

 private:
  struct Line {
    const char* labelName;
    std::string font;
    std::string text;
  };

  static IntrusivePtr<Node> plainImage(Text name);
  static IntrusivePtr<Node> effectImage(Text name);

  std::string& imageName(State state);
  LabelPtr& labelOf(const Line& line, State state);
  // Where the first line stands on its image, in fractions of the image.
  Vec2 textFractions() const { return textPosSet_ ? textPos_ : kCentre; }

  void setStateImage(State state, Text name, IntrusivePtr<Node> (*makeImage)(Text));
  void buildItemLabel(State state);
  void buildItemLabel2(State state);
  // Null when the state has no image or the line has nothing to show.
  platform::Label* buildLineLabel(Line& line, State state, Vec2 fractions);
  void scaleImages(float seconds, float scale);

  std::string imageNormal_;
  std::string imageSelected_;
  std::string imageDisabled_;
  Line line_{"text"};
  Line line2_{"text2"};
  platform::Color textColor_ = platform::kBlack;
  bool textColorSet_ = false;
  Vec2 textScale_{1, 1};
  bool textScaleSet_ = false;
  Vec2 textPos_{0, 0};
  bool textPosSet_ = false;
  std::string sound_;
  bool scaleEffect_ = true;
  Callback clickCallback_;
  LabelPtr labelNormal_;
  LabelPtr labelSelected_;
  LabelPtr labelDisabled_;
  LabelPtr labelNormal2_;
  LabelPtr labelSelected2_;
  LabelPtr labelDisabled2_;
};

}  // namespace scarecrow
