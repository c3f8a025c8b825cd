#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/core/geometry.h"
#include "platform/graphics/program.h"
#include "platform/graphics/texture.h"

namespace platform {

// A program and the values of its uniforms. They are read when the renderer flushes, not when a quad is
// queued.
class ProgramState : public RefCounted {
 public:
  using Uniform = std::variant<int, float, Vec2, Vec3, IntrusivePtr<Texture>>;

  explicit ProgramState(IntrusivePtr<Program> program) : program_(std::move(program)) {}

  Program& program() const { return *program_; }

  void setUniform(std::string_view name, Uniform value);

  // Makes the program current, with these values. Textures take the units from 1 up.
  void apply() const;

 private:
  const IntrusivePtr<Program> program_;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace platform
