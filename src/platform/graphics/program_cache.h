#pragma once

#include <map>
#include <string>

#include "platform/core/service.h"
#include "platform/graphics/program_state.h"

namespace platform {

// Programs under keys of the caller's choice, each with the one state that all its users share.
class ProgramCache : public Service<ProgramCache> {
 public:
  // Null when nothing is cached under the key.
  ProgramState* stateOf(const std::string& key) const;

  // Null, and nothing cached, when the sources do not compile and link.
  ProgramState* add(const std::string& key, std::string_view vertexSource, std::string_view fragmentSource);

 private:
  std::map<std::string, IntrusivePtr<ProgramState>> states_;
};

}  // namespace platform
