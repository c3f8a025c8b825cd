#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/service.h"
#include "platform/graphics/blend.h"
#include "platform/graphics/program_state.h"
#include "platform/graphics/quad.h"

namespace platform {

// Raised on the event bus once a lost GL context has been replaced.
inline constexpr std::string_view kRendererRecreatedEvent = "event_renderer_recreated";

// How a quad is painted. What it points to must live until the next flush.
struct Material {
  Texture* texture = nullptr;            // Null paints solid colour.
  ProgramState* programState = nullptr;  // Null multiplies the texture by the colour.
  Blend blend = kPremultipliedBlend;

  bool operator==(const Material&) const = default;
};

// Queues quads and custom commands, and runs them by global z-order and then in the order queued.
// Neighbours of one material share a draw call.
class Renderer : public Service<Renderer> {
 public:
  // Clears the window, and maps `visibleArea` onto the viewport.
  void beginFrame(const Rect& visibleArea);

  void addQuads(std::span<const Quad> quads, const Transform& transform, Rgba color, const Material& material,
                float globalZOrder);
  void addCommand(std::function<void()> command, float globalZOrder);

  // Runs everything queued so far.
  void flush();

  // Since the frame began.
  int drawCalls() const { return drawCalls_; }

  // Textures and programs restore themselves when they are next used.
  void contextRecreated();

 private:
  struct WorldVertex {
    Vec2 position;
    Vec2 texCoord;
    glm::u8vec4 color;
  };

  // A run of vertices, or else a custom command.
  struct Command {
    float globalZOrder = 0;
    std::size_t sequence = 0;
    Material material;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::function<void()> custom;
  };

  Command& commandFor(const Material& material, float globalZOrder);
  void drawBatch();
  void apply(const Material& material);

  // Emptied but never shrunk, so that a frame like the last allocates nothing.
  std::vector<Command> commands_;
  std::vector<WorldVertex> queuedVertices_;
  std::vector<WorldVertex> batch_;
  Material batchMaterial_;

  glm::mat4 projection_{1};
  IntrusivePtr<Texture> white_;
  IntrusivePtr<ProgramState> plainProgram_;
  int drawCalls_ = 0;
};

}  // namespace platform
