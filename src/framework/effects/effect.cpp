/*
 * Ties an effect to a fragment shader and feeds it uniforms before each pass. The program state
 * comes from the cache under the shader's file name, so a uniform set through one effect is seen
 * by the others of that file. Each effect keeps the shader's source to rebuild the program once
 * the renderer has been recreated.
 */
#include "framework/effects/effect.h"

#include "platform/app/stage.h"
#include "platform/files/assets.h"
#include "platform/graphics/program_cache.h"

namespace scarecrow {

using platform::Program;

constexpr int kRendererListenerPriority = -1;

Effect::Effect()
    : rendererListener_(platform::EventBus::get().listen(
          platform::kRendererRecreatedEvent, kRendererListenerPriority, [this] { onRendererRecreated(); })) {}

bool Effect::initProgramState(const std::string& fragmentFile) {
  auto& programs = platform::ProgramCache::get();
  // Read even when the cache already has the state, because a later rebuild needs the source.
  fragmentSource_ = platform::Assets::get().read(fragmentFile).value_or("");
  programState_ = programs.stateOf(fragmentFile);
  if (!programState_)
    programState_ = programs.add(fragmentFile, Program::kBuiltInVertexShader, fragmentSource_);
  return static_cast<bool>(programState_);
}

void Effect::prepareForRender(const platform::Sprite&) {
  auto& stage = platform::Stage::get();
  const float seconds = stage.frameInterval() * static_cast<float>(stage.framesDrawn());
  // Starts again from 0 every 360 seconds: at 60 frames a second, frame 21660 is second 361 and
  // gives 1.
  setUniform("u_timeAngle", std::fmod(seconds, 360.0f));
  // Its time is counted in frames, so this picture is never the last.
  stage.requestFrame();
}

void Effect::setUniform(std::string_view name, platform::ProgramState::Uniform value) {
  if (programState_) programState_->setUniform(name, std::move(value));
}

void Effect::onRendererRecreated() {
  if (programState_) programState_->program().rebuild(Program::kBuiltInVertexShader, fragmentSource_);
}

}  // namespace scarecrow
