#include "platform/core/ref_counted.h"

namespace platform {
namespace {

int lastId = 0;
int living = 0;

}  // namespace

RefCounted::RefCounted() : id_(++lastId) { ++living; }

RefCounted::~RefCounted() { --living; }

void RefCounted::release() {
  if (--referenceCount_ == 0) delete this;
}

int RefCounted::liveObjects() { return living; }

}  // namespace platform
