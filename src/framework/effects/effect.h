#pragma once

#include <string>
#include <vector>

#include "framework/core/vocabulary.h"
#include "platform/input/event_bus.h"
#include "platform/scene/sprite.h"

namespace scarecrow {

// A second pass over an effect sprite, with a fragment shader of its own. The effect that a scene file
// configures is a prototype, and each sprite draws with its own clone. It is a node so that a light can move.
class Effect : public Node {
 public:
  Effect();

  // False when the file is missing or does not compile. The effects of one file share one program state.
  bool initProgramState(const std::string& fragmentFile);
  platform::ProgramState* programState() const { return programState_.get(); }

  // Sets the uniforms for one pass over `sprite`: unless overridden, the time as "u_timeAngle".
  virtual void prepareForRender(const platform::Sprite& sprite);

  // Held by the release pool; null when no copy can be made.
  virtual Effect* clone() const { return nullptr; }

  void addTargetPath(const std::string& path) { targetPaths_.push_back(path); }
  const std::vector<std::string>& getTargetPaths() const { return targetPaths_; }

 protected:
  void setUniform(std::string_view name, platform::ProgramState::Uniform value);

 private:
  void onRendererRecreated();

  IntrusivePtr<platform::ProgramState> programState_;
  std::string fragmentSource_;
  platform::EventBus::Listener rendererListener_;
  std::vector<std::string> targetPaths_;
};

}  // namespace scarecrow
