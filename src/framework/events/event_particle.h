#pragma once

#include "framework/events/event_base.h"

namespace scarecrow {

// Adds a particle system to the target, at once or after a delay.
class EventParticle : public EventBase {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;
  std::string getParam(const std::string& name) const override { return name == "particle" ? particle_ : ""; }

 private:
  std::string particle_;
  Vec2 pos_{0, 0};
  float scale_ = 1;
  float delay_ = 0;
  // At 0, these two leave the file's own values.
  float life_ = 0;
  float duration_ = 0;
};

class EventRunParticle : public EventParticle {};

}  // namespace scarecrow
