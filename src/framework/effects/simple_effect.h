#pragma once

#include "framework/effects/effect.h"
#include "platform/core/release_pool.h"

namespace scarecrow {

// Any fragment shader, fed with the time. If the shader cannot be built, the effect draws nothing.
class SimpleEffect : public Effect {
 public:
  explicit SimpleEffect(std::string shaderFile) : shaderFile_(std::move(shaderFile)) {
    initProgramState(shaderFile_);
  }

  // Held by the release pool.
  static SimpleEffect* create(const std::string& shaderFile) {
    return platform::ReleasePool::get().add(make<SimpleEffect>(shaderFile));
  }

  SimpleEffect* clone() const override { return create(shaderFile_); }

 private:
  const std::string shaderFile_;
};

}  // namespace scarecrow
