/*
 * Lights a sprite from a point that can move as a node. The setters keep each value in a field as
 * well as writing it to the program state, since another light may overwrite it there; the fields
 * are what each pass and each clone start from.
 */
#include "framework/effects/light_effect.h"

#include "framework/loader/xml_loader.h"
#include "platform/core/release_pool.h"
#include "platform/graphics/texture_cache.h"

namespace scarecrow {
namespace {

using platform::Color;
using platform::Vec3;

// Marks the light's animation, so that cloning can find it among the node's actions.
constexpr int kAnimationTag = 0;

// One texel is enough, as every point of the sprite gets the same normal.
IntrusivePtr<platform::Texture> flatNormalMap() {
  return make<platform::Texture>(platform::Image{1, 1, true, {128, 128, 255, 255}});
}

}  // namespace

LightEffect* LightEffect::create() { return platform::ReleasePool::get().add(makeAndInit<LightEffect>()); }

// When the shader cannot be had this refuses, and `create` and `clone` then give null.
bool LightEffect::init() {
  if (!initProgramState("my assets/shaders/pointlight.frag")) return false;
  setLightColor(platform::kWhite);
  setAmbientLightColor({127, 127, 127});
  setLightCutoffRadius(500);
  setLightHalfRadius(0.5f);
  return true;
}

// The height is kept apart, because the position read back from the node for a clone or a pass has
// only x and y.
void LightEffect::setPosition(Vec3 position) {
  Node::setPosition(position);
  lightZ_ = position.z;
}

void LightEffect::setNormalMap(const std::string& name) {
  normalMapFile_ = xmlLoader::macros::parse(name);
  normalMap_ = platform::TextureCache::get().load(normalMapFile_);
}

void LightEffect::setLightColor(Color color) {
  lightColor_ = color;
  setUniform("u_lightColor", color.fractions());
}

void LightEffect::setAmbientLightColor(Color color) {
  ambientLightColor_ = color;
  setUniform("u_ambientColor", color.fractions());
}

void LightEffect::setBrightness(float brightness) {
  brightness_ = brightness;
  setUniform("u_brightness", brightness_);
}

void LightEffect::setLightCutoffRadius(float radius) {
  cutoffRadius_ = std::fmax(radius, 1.0f);
  setUniform("u_cutoffRadius", cutoffRadius_);
}

// Stays between the ends: 0 becomes 0.01 and 1 becomes 0.99.
void LightEffect::setLightHalfRadius(float fraction) {
  halfRadius_ = std::fmax(std::fmin(fraction, 0.99f), 0.01f);
  setUniform("u_halfRadius", halfRadius_);
}

void LightEffect::runAnimation(const ActionPtr& action) {
  if (action) action->setTag(kAnimationTag);
  runAction(action);
}

void LightEffect::prepareForRender(const platform::Sprite& sprite) {
  // Stands in when no normal map was set or loaded, and is kept for later passes.
  if (!normalMap_) normalMap_ = flatNormalMap();

  // All lights share one program state, so each pass sets all of it.
  setUniform("u_lightColor", lightColor_.fractions());
  setUniform("u_brightness", brightness_);
  setUniform("u_ambientColor", ambientLightColor_.fractions());
  setUniform("u_contentSize", sprite.contentSize().extent());
  setUniform("u_halfRadius", halfRadius_);
  setUniform("u_cutoffRadius", cutoffRadius_);
  // The light's own origin goes to the world and from there into the sprite's space, so the light
  // stays right when either node moves. The height passes through unchanged.
  setUniform("u_lightPos", Vec3(sprite.toLocal(toWorld({0, 0})), lightZ_));
  setUniform("u_normals", normalMap_);
  if (sprite.frame()) setFrameUniforms(*sprite.frame());
}

LightEffect* LightEffect::clone() const {
  LightEffect* const copy = create();
  if (!copy) return nullptr;

  copy->setNormalMap(normalMapFile_);
  copy->setPosition(Vec3(position(), lightZ_));
  copy->setLightColor(lightColor_);
  copy->setAmbientLightColor(ambientLightColor_);
  copy->setBrightness(brightness_);
  copy->setLightCutoffRadius(cutoffRadius_);
  copy->setLightHalfRadius(halfRadius_);
  // The copy gets an action of its own, tagged again on the way, so that it can be cloned in turn.
  if (const auto* const animation = getActionByTag(kAnimationTag)) copy->runAnimation(animation->clone());
  // Under the same parent, the copied position means the same place in the world.
  if (parent()) parent()->addChild(copy);
  return copy;
}

// These let the shader find its way from a point of the sheet back to a point of the untrimmed sprite.
void LightEffect::setFrameUniforms(const platform::SpriteFrame& frame) {
  const auto& [area, rotated, untrimmedSize, trim] = frame.layout();
  const Vec2 sheet = frame.texture().contentSize().extent();
  const float left = trim.origin.x;
  const float bottom = trim.origin.y;
  // Trimmed from the top: with an untrimmed height of 100 and a trim from y 20 to 70, the bottom
  // loses 20 and the top 30.
  const float top = untrimmedSize.height - trim.farCorner().y;

  // As fractions of the sheet: an area that starts at x 256 of 1024 gives 0.25.
  setUniform("u_spritePosInSheet", area.origin / sheet);
  setUniform("u_spriteSizeRelToSheet", untrimmedSize.extent() / sheet);
  setUniform("u_spriteRotated", rotated ? 1 : 0);
  // With 10 trimmed on the left, those margins give (10, 30) upright and (20, 10) for a frame
  // stored rotated.
  setUniform("u_spriteOffset", rotated ? Vec2(bottom, left) : Vec2(left, top));
}

}  // namespace scarecrow
