#include "platform/core/ref_counted.h"

#include "platform/core/process_state.h"

namespace platform {
namespace {

int lastId = 0;
int living = 0;

// The count of the living is not state to forget: it goes back to what it was as the objects go.
const ProcessState idsForgotten{[] { lastId = 0; }};

}  // namespace

RefCounted::RefCounted() : id_(++lastId) { ++living; }

RefCounted::~RefCounted() { --living; }

void RefCounted::release() {
  if (--referenceCount_ == 0) delete this;
}

int RefCounted::liveObjects() { return living; }

}  // namespace platform
