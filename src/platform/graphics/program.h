#pragma once

#include <string>
#include <string_view>

#include "platform/core/intrusive_ptr.h"
#include "platform/graphics/gl_handle.h"

namespace platform {

// A linked pair of shaders. Vertices arrive in world space as a_position, a_texCoord and a_color, and the
// renderer sets u_projection and binds u_texture.
class Program : public RefCounted {
 public:
  enum Attribute : unsigned { kPosition, kTexCoord, kColor };

  // Hands v_texCoord and v_color on to the fragment shader.
  static const std::string_view kBuiltInVertexShader;

  // Empty when the sources do not compile and link.
  static IntrusivePtr<Program> build(std::string_view vertexSource, std::string_view fragmentSource);

  bool rebuild(std::string_view vertexSource, std::string_view fragmentSource);

  // Rebuilds the program first if its context was lost.
  void use();
  int uniformLocation(const char* name) const;

 private:
  bool link();

  std::string vertexSource_;
  std::string fragmentSource_;
  GlHandle handle_;
};

}  // namespace platform
