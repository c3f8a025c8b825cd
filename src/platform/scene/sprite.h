#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_frame.h"
#include "platform/scene/node.h"

namespace platform {

// Shows one sprite frame, and takes its untrimmed size. Without a frame it draws nothing.
class Sprite : public Node {
 public:
  explicit Sprite(const IntrusivePtr<SpriteFrame>& frame = nullptr);

  SpriteFrame* frame() const { return frame_.get(); }
  // Without a frame, nothing changes.
  void setFrame(const IntrusivePtr<SpriteFrame>& frame);
  // Shows that part of the present texture, in points from its top left.
  void setTextureRect(const Rect& area);

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }
  ProgramState* programState() const { return programState_.get(); }
  void setProgramState(IntrusivePtr<ProgramState> state) { programState_ = std::move(state); }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;
  void drawWith(ProgramState* state, Renderer& renderer, const Transform& toWorld) const;

 private:
  IntrusivePtr<SpriteFrame> frame_;
  IntrusivePtr<ProgramState> programState_;
  Blend blend_ = kPremultipliedBlend;
};

}  // namespace platform
