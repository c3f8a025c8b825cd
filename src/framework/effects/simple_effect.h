#pragma once

#include "framework/effects/effect.h"
#include "platform/core/release_pool.h"

namespace scarecrow {

// Any fragment shader, fed with the time. If the shader cannot be built, the effect draws nothing.
class SimpleEffect : public Effect {
 public:
  explicit SimpleEffect(std::string shaderFile) : shaderFile_(std::move(shaderFile)) {}

  // Held by the release pool.
  static SimpleEffect* create(const std::string& shaderFile) {
    const auto effect = make<SimpleEffect>(shaderFile);
    effect->init();
    return platform::ReleasePool::get().add(effect);
  }

  // True even when the shader cannot be built, since such an effect is attached all the same.
  bool init() {
    initProgramState(shaderFile_);
    return true;
  }

  SimpleEffect* clone() const override { return create(shaderFile_); }

 private:
  const std::string shaderFile_;
};

}  // namespace scarecrow
