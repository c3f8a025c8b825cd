/*
 * Looks up shared program states and builds new ones; callers get pointers that they do not own.
 */
#include "platform/graphics/program_cache.h"

namespace platform {

ProgramState* ProgramCache::stateOf(const std::string& key) const {
  const auto found = states_.find(key);
  return found == states_.end() ? nullptr : found->second.get();
}

ProgramState* ProgramCache::add(const std::string& key, std::string_view vertexSource,
                                std::string_view fragmentSource) {
  const auto program = Program::build(vertexSource, fragmentSource);
  if (!program) return nullptr;
  // Adding under a key in use replaces its state, so whoever needs the old one must hold a
  // reference.
  return (states_[key] = make<ProgramState>(program)).get();
}

}  // namespace platform
