/*
 * Keeps the content size in step with the frame, and hands the frame's quad to the renderer.
 * draw() goes through drawWith(), which lets a subclass draw the same quad with another program
 * state.
 */
#include "platform/scene/sprite.h"

namespace platform {

Sprite::Sprite(const IntrusivePtr<SpriteFrame>& frame) {
  setAnchor(kCentre);
  setFrame(frame);
}

void Sprite::setFrame(const IntrusivePtr<SpriteFrame>& frame) {
  if (!frame) return;
  frame_ = frame;
  setContentSize(frame_->layout().untrimmedSize);
}

void Sprite::setTextureRect(const Rect& area) {
  // A new frame is made, so other holders of the old one keep their area.
  if (frame_) setFrame(make<SpriteFrame>(&frame_->texture(), area));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
  drawWith(programState_.get(), renderer, toWorld);
}

void Sprite::drawWith(ProgramState* state, Renderer& renderer, const Transform& toWorld) const {
  if (!frame_) return;
  renderer.addQuads({&frame_->quad(), 1}, toWorld, tint(), {&frame_->texture(), state, blend_},
                    globalZOrder());
}

}  // namespace platform
