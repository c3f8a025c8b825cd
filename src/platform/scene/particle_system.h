#pragma once

#include "platform/scene/node.h"
#include "platform/scene/particle_recipe.h"

namespace platform {

// Emits quads that fly, spin and fade. They are placed relative to the system's parent: they follow that
// node, but stay behind when the system itself moves.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(ParticleRecipe recipe);

  // Empty when the file cannot be loaded.
  static IntrusivePtr<ParticleSystem> create(const std::string& path);

  const ParticleRecipe& recipe() const { return recipe_; }
  void setLife(float seconds) { recipe_.life.mean = seconds; }
  void setDuration(float seconds) { recipe_.duration = seconds; }

  std::size_t particleCount() const { return particles_.size(); }

  bool needsUpdates() const override { return emitting_ || !particles_.empty(); }
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Particle {
    Vec2 emitterPosition;  // At the particle's birth.
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float secondsLeft;
    Color color;
  };

  void age(float seconds);
  void emit(float seconds);
  Particle newParticle() const;
  Quad quadOf(const Particle& particle) const;

  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  bool emitting_ = true;
  float elapsed_ = 0;
  float owed_ = 0;  // Particles that are due, and a fraction of the next.
};

}  // namespace platform
