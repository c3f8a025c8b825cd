#pragma once

#include "platform/app/surface_attributes.h"
#include "platform/core/service.h"

namespace platform {

// The game, as the platform sees it. The game's start hook makes one, and the newest is the one in use.
class Application : public Service<Application> {
 public:
  virtual ~Application() = default;

  // Called once. It runs the first scene.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace platform
