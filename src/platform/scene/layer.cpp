/*
 * Sizes a layer to the view's design area on request.
 */
#include "platform/scene/layer.h"

#include "platform/app/view.h"

namespace platform {

bool Layer::init() {
  setContentSize(View::get().designSize());
  return true;
}

}  // namespace platform
