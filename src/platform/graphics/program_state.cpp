/*
 * Keeps uniform values by name and sends them to GL on apply, so the last value set before then
 * counts.
 */
#include "platform/graphics/program_state.h"

#include <GLES2/gl2.h>

namespace platform {
namespace {

struct UniformSender {
  GLint location;
  int& lastTextureUnit;

  void operator()(int value) const { glUniform1i(location, value); }
  void operator()(float value) const { glUniform1f(location, value); }
  void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
  void operator()(Vec3 value) const { glUniform3f(location, value.x, value.y, value.z); }
  void operator()(const IntrusivePtr<Texture>& texture) const {
    // The count is shared by one apply, so two textures get units 1 and 2, and unit 0 stays free
    // for the material's texture.
    texture->bind(++lastTextureUnit);
    glUniform1i(location, lastTextureUnit);
  }
};

}  // namespace

void ProgramState::setUniform(std::string_view name, Uniform value) {
  auto entry = uniforms_.find(name);
  if (entry == uniforms_.end()) entry = uniforms_.emplace(name, Uniform{}).first;
  entry->second = std::move(value);
}

void ProgramState::apply() const {
  // Must come first: glUniform calls write to the current program, and a rebuild may change the
  // locations.
  program_->use();
  int lastTextureUnit = 0;
  for (const auto& [name, value] : uniforms_) {
    std::visit(UniformSender{program_->uniformLocation(name.c_str()), lastTextureUnit}, value);
  }
}

}  // namespace platform
