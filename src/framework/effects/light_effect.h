#pragma once

#include "framework/effects/effect.h"

namespace scarecrow {

// A point light that hangs above the scene, and shades a sprite by its normal map.
class LightEffect : public Effect {
 public:
  // Held by the release pool; null when the light's shader cannot be built.
  static LightEffect* create();
  bool init();

  using Node::setPosition;
  // z is the height above the scene.
  void setPosition(platform::Vec3 position);

  // An image file of the untrimmed sprite's shape. Without one, the sprite is lit as if it were flat.
  void setNormalMap(const std::string& name);
  void setLightColor(platform::Color color);
  void setAmbientLightColor(platform::Color color);
  void setBrightness(float brightness);
  // Where the light ends; at least 1.
  void setLightCutoffRadius(float radius);
  // Where the light is down to half, as a fraction of the cutoff radius from 0.01 to 0.99.
  void setLightHalfRadius(float fraction);

  float cutoffRadius() const { return cutoffRadius_; }
  float halfRadius() const { return halfRadius_; }

  // Runs an action that the clones of this light will run too.
  void runAnimation(const ActionPtr& action);

  void prepareForRender(const platform::Sprite& sprite) override;

  // The copy is added beside this light, so that its position means the same.
  LightEffect* clone() const override;

 private:
  void setFrameUniforms(const platform::SpriteFrame& frame);

  std::string normalMapFile_;
  IntrusivePtr<platform::Texture> normalMap_;
  float lightZ_ = 0;
  platform::Color lightColor_;
  platform::Color ambientLightColor_;
  float cutoffRadius_ = 0;
  float halfRadius_ = 0;
  float brightness_ = 0;
};

}  // namespace scarecrow
