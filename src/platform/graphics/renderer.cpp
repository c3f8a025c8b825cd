/*
 * Gathers quads as world-space triangles and draws them in as few calls as their order allows.
 * Vertices pile up in one shared list, and commands mark runs of it. A flush sorts the commands,
 * copies their runs into a batch, and draws the batch when the material changes or a custom
 * command is due. beginFrame must come first, since it makes the white texture, the plain program
 * and the projection that drawing relies on.
 */
#include "platform/graphics/renderer.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <tuple>

#include "platform/input/event_bus.h"

namespace platform {
namespace {

constexpr std::string_view kPlainFragmentShader = R"(
  precision highp float;
  uniform sampler2D u_texture;
  varying vec2 v_texCoord;
  varying vec4 v_color;

  void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

// Splits a quad along the diagonal from corner 0 to corner 2, so that each quad becomes six
// vertices.
constexpr std::array<std::size_t, 6> kTriangleCorners = {0, 1, 2, 0, 2, 3};

glm::u8vec4 premultipliedBytes(Rgba color) {
  // Adding 0.5 makes the cut to whole bytes round to the nearest: red 1 at alpha 0.5 gives 127.5 +
  // 0.5 = 128.
  return glm::clamp(Rgba(Vec3(color) * color.a, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

void applyBlend(Blend blend) {
  if (blend == kNoBlend) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
  }
}

}  // namespace

void Renderer::beginFrame(const Rect& visibleArea) {
  if (!white_) white_ = make<Texture>(Image{1, 1, true, {255, 255, 255, 255}});
  if (!plainProgram_) {
    plainProgram_ = make<ProgramState>(Program::build(Program::kBuiltInVertexShader, kPlainFragmentShader));
  }

  const Vec2 low = visibleArea.origin;
  const Vec2 high = visibleArea.farCorner();
  projection_ = glm::ortho(low.x, high.x, low.y, high.y);
  drawCalls_ = 0;

  for (const auto attribute : {Program::kPosition, Program::kTexCoord, Program::kColor}) {
    glEnableVertexAttribArray(attribute);
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::addQuads(std::span<const Quad> quads, const Transform& transform, Rgba color,
                        const Material& material, float globalZOrder) {
  // Written as a negation so that an alpha of NaN is turned away too.
  if (quads.empty() || !(color.a > 0)) return;

  // Must run before the vertices are pushed, because a new command takes the current length of the
  // list as its first vertex. Two quads add 12 to the count.
  commandFor(material, globalZOrder).vertexCount += quads.size() * kTriangleCorners.size();
  const glm::u8vec4 bytes = premultipliedBytes(color);
  for (const Quad& quad : quads) {
    for (const std::size_t corner : kTriangleCorners) {
      queuedVertices_.push_back(
          {transformed(transform, quad[corner].position), quad[corner].texCoord, bytes});
    }
  }
}

void Renderer::addCommand(std::function<void()> command, float globalZOrder) {
  commands_.push_back(
      {.globalZOrder = globalZOrder, .sequence = commands_.size(), .custom = std::move(command)});
}

void Renderer::flush() {
  // A stable sort would allocate.
  std::ranges::sort(commands_, {}, [](const Command& c) { return std::tuple(c.globalZOrder, c.sequence); });

  for (const Command& command : commands_) {
    // What is gathered goes out under its own material before that changes, and before a custom
    // command draws. Custom commands must not queue anything themselves, as that would grow the
    // list being walked.
    if (command.custom || command.material != batchMaterial_) drawBatch();
    if (command.custom) command.custom();
    // A custom command has an empty run, so it adds nothing to the batch below.
    batchMaterial_ = command.material;
    const auto vertices = std::span(queuedVertices_).subspan(command.firstVertex, command.vertexCount);
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
  }
  drawBatch();
  commands_.clear();
  queuedVertices_.clear();
}

void Renderer::contextRecreated() {
  GlHandle::contextLost();
  // It has no file to be read from again, so the next beginFrame makes a new one.
  white_.reset();
  EventBus::get().raise(kRendererRecreatedEvent);
}

Renderer::Command& Renderer::commandFor(const Material& material, float globalZOrder) {
  // Only the last command can grow, because a run must stay unbroken in the vertex list.
  const auto continues = [&](const Command& last) {
    return !last.custom && last.material == material && last.globalZOrder == globalZOrder;
  };
  if (commands_.empty() || !continues(commands_.back())) {
    commands_.push_back({globalZOrder, commands_.size(), material, queuedVertices_.size()});
  }
  return commands_.back();
}

void Renderer::drawBatch() {
  if (batch_.empty()) return;

  apply(batchMaterial_);
  const WorldVertex& first = batch_.front();
  // These pointers lead straight into the batch, which must therefore stay unchanged until
  // glDrawArrays has read it.
  glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
  glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++drawCalls_;
  batch_.clear();
}

void Renderer::apply(const Material& material) {
  const ProgramState& state = material.programState ? *material.programState : *plainProgram_;
  // Makes the program current, which setting the projection depends on.
  state.apply();
  glUniformMatrix4fv(state.program().uniformLocation("u_projection"), 1, GL_FALSE,
                     glm::value_ptr(projection_));
  (material.texture ? *material.texture : *white_).bind(0);
  applyBlend(material.blend);
}

}  // namespace platform
