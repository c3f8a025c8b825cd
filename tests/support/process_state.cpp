/*
 * Renews process-wide objects by destroying each and constructing it again in the same storage, so
 * shared() still leads to it.
 */
#include "support/process_state.h"

#include <memory>

#include "framework/language/language.h"
#include "framework/loader/factory.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/util/logging.h"
#include "screens/login_request.h"
#include "words/words.h"

namespace testing_support {
namespace {

// The one instance of T, destroyed and made again in its place.
template <class T>
T& renew() {
  T* const instance = T::shared();
  // What the old instance owned goes with it, so no caller may still be using its contents.
  std::destroy_at(instance);
  return *std::construct_at(instance);
}

}  // namespace

void forgetProcessState() {
  scarecrow::forget_logged_once();
  scarecrow::xmlLoader::macros::clear();
  scarecrow::setResolutionSuffix("");
  renew<scarecrow::ImageManager>();
  renew<scarecrow::Factory>();
  renew<scarecrow::LoginRequest>();
}

void renewLaunchServices() {
  renew<scarecrow::Language>();
  // Words takes a second step, onCreate, on the new instance that renew returns.
  renew<scarecrow::Words>().onCreate();
}

}  // namespace testing_support
