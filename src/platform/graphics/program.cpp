/*
 * Links GL programs from two shader sources and keeps the sources, so that a program can be made
 * again once its handle reads as empty after a lost context. Building, rebuilding and the first
 * use after a loss share one link step, which replaces the handle only on success.
 */
#include "platform/graphics/program.h"

#include <GLES2/gl2.h>

namespace platform {
namespace {

GlHandle compile(GLenum kind, const std::string& source) {
  GlHandle shader(glCreateShader(kind), glDeleteShader);
  const char* const text = source.c_str();
  glShaderSource(shader.name(), 1, &text, nullptr);
  glCompileShader(shader.name());
  return shader;
}

}  // namespace

const std::string_view Program::kBuiltInVertexShader = R"(
  uniform mat4 u_projection;
  attribute vec4 a_position;
  attribute vec2 a_texCoord;
  attribute vec4 a_color;
  varying vec2 v_texCoord;
  varying vec4 v_color;

  void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
  })";

IntrusivePtr<Program> Program::build(std::string_view vertexSource, std::string_view fragmentSource) {
  auto program = make<Program>();
  return program->rebuild(vertexSource, fragmentSource) ? program : nullptr;
}

bool Program::rebuild(std::string_view vertexSource, std::string_view fragmentSource) {
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  return link();
}

void Program::use() {
  if (!handle_) link();
  glUseProgram(handle_.name());
}

// Locations belong to one linking, so they must be asked for again after a rebuild or a lost
// context.
int Program::uniformLocation(const char* name) const { return glGetUniformLocation(handle_.name(), name); }

bool Program::link() {
  GlHandle program(glCreateProgram(), glDeleteProgram);
  // The temporary handle deletes its shader when the statement ends, but GL keeps an attached
  // shader for as long as the program needs it.
  glAttachShader(program.name(), compile(GL_VERTEX_SHADER, vertexSource_).name());
  glAttachShader(program.name(), compile(GL_FRAGMENT_SHADER, fragmentSource_).name());
  // Bound locations take effect at the next link, so this has to come before it.
  glBindAttribLocation(program.name(), kPosition, "a_position");
  glBindAttribLocation(program.name(), kTexCoord, "a_texCoord");
  glBindAttribLocation(program.name(), kColor, "a_color");
  glLinkProgram(program.name());

  GLint linked = GL_FALSE;
  glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) return false;
  // The move swaps the two handles, so the previous program is deleted as the local one goes.
  handle_ = std::move(program);
  return true;
}

}  // namespace platform
