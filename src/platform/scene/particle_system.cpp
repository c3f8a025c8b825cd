/*
 * Moves particles in the node's own space and draws each as one quad. An update ages the living,
 * then emits new ones while the emission lasts, and may end by removing the system. Each particle
 * remembers where the emitter stood at its birth, so that quadOf() can undo the emitter's later
 * moves.
 */
#include "platform/scene/particle_system.h"

#include "platform/core/random.h"
#include "platform/graphics/renderer.h"
#include "platform/host/host.h"

namespace platform {
namespace {

Vec2 direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float within(float variance) { return ParticleRecipe::Varied{0, variance}.draw(); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : recipe_(std::move(recipe)) {
  particles_.reserve(recipe_.maxParticles);
  setGlobalZOrder(recipe_.globalZOrder);
}

IntrusivePtr<ParticleSystem> ParticleSystem::create(const std::string& path) {
  if (auto recipe = ParticleRecipe::load(path)) return make<ParticleSystem>(std::move(*recipe));
  logWarning("cannot load the particles [%s]", path.c_str());
  return nullptr;
}

void ParticleSystem::update(float seconds) {
  // Ageing first frees places for emit(), and leaves the newborn their full life.
  age(seconds);
  if (emitting_) emit(seconds);
  // This comes last, since leaving the parent may release the last reference to this system.
  if (recipe_.removeWhenDone && !needsUpdates()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
  const Material material{.texture = recipe_.frame ? &recipe_.frame->texture() : nullptr};
  for (const Particle& particle : particles_) {
    // With a fade of 2 seconds, a particle with 0.5 left gets an alpha of 0.25.
    const float alpha =
        recipe_.fadeSeconds > 0 ? std::min(particle.secondsLeft / recipe_.fadeSeconds, 1.0f) : 1;
    const Quad quad = quadOf(particle);
    renderer.addQuads({&quad, 1}, toWorld, Rgba(particle.color.fractions(), alpha) * tint(), material,
                      globalZOrder());
  }
}

void ParticleSystem::age(float seconds) {
  // Two steps of 0.25 seconds slow a particle as much as one of 0.5, so drag does not hang on the
  // frame rate.
  const float slowing = std::exp(-recipe_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + recipe_.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.secondsLeft -= seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.secondsLeft > 0); });
}

void ParticleSystem::emit(float seconds) {
  if (recipe_.duration >= 0 && elapsed_ + seconds >= recipe_.duration) {
    seconds = recipe_.duration - elapsed_;
    emitting_ = false;
  }
  elapsed_ += seconds;

  const auto room = static_cast<float>(recipe_.maxParticles - particles_.size());
  // At 50 a second, 0.03 seconds owe 1.5 particles: one is born and 0.5 carries over. The cap
  // keeps a full system from saving up a burst.
  owed_ = std::min(owed_ + recipe_.emissionRate * seconds, room);
  while (owed_ >= 1) {
    particles_.push_back(newParticle());
    owed_ -= 1;
  }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  const Vec2 heading = direction(recipe_.angle.draw());
  std::uniform_int_distribution<std::size_t> anyColor(0, recipe_.colors.size() - 1);
  // Only recipes with spin start at a random angle; the others start upright.
  return {
      .emitterPosition = position(),
      .position = {within(recipe_.spread.x), within(recipe_.spread.y)},
      .velocity = heading * recipe_.speed.draw(),
      .size = recipe_.size.draw(),
      .rotation = recipe_.spin.mean != 0 || recipe_.spin.variance != 0 ? within(180) : 0,
      .spin = recipe_.spin.draw(),
      .secondsLeft = recipe_.life.draw(),
      .color = recipe_.colors[anyColor(randomEngine())],
  };
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
  // If the emitter went from x 10 to 30 at scale 2, this adds -10, which the scale turns back into
  // -20.
  const Vec2 centre = particle.position + (particle.emitterPosition - position()) / scale();
  // Rotation runs clockwise but direction() counter-clockwise, hence the minus.
  const Vec2 right = direction(-particle.rotation) * particle.size;
  const Vec2 up = Vec2(-right.y, right.x) * recipe_.aspect;

  Quad quad = makeQuad({{-0.5f, -0.5f}, {1, 1}}, {{0, 0}, {1, 1}});
  for (Vertex& vertex : quad) vertex.position = centre + right * vertex.position.x + up * vertex.position.y;
  return quad;
}

}  // namespace platform
