#include <optional>

#include "framework/loader/xml_loader.h"
#include "framework/util/logging.h"
#include "platform/core/process_state.h"

namespace scarecrow {
namespace {

constexpr std::string_view kMark = "##";
constexpr int kDeepestExpansion = 100;
// What all the levels of one expansion may go through together, in bytes.
constexpr std::size_t kMostBytesRead = 16 << 20;
constexpr std::size_t kLongestQuote = 80;

ParamCollection macroStore;
const platform::ProcessState macroStoreForgotten{xmlLoader::macros::clear};

// One expansion, level by level. Each level reads its text once, from the front: what it has written stays
// written, and the expansion of a reference is put back in front of what is still unread, since a mark that a
// value brings in can pair with a later one of the text.
class Expansion {
 public:
  // Nothing when it goes too deep, or on for too long.
  std::optional<std::string> of(std::string_view text, int depth = 0) {
    if (depth > kDeepestExpansion) return std::nullopt;
    std::string unread(text.rbegin(), text.rend());  // The next byte is at the back.
    std::string written;
    while (!unread.empty()) {
      if (!move(unread, written)) return std::nullopt;
      if (!written.ends_with(kMark)) continue;

      std::string name;
      while (!unread.empty() && !(name.size() >= kMark.size() && name.ends_with(kMark))) {
        if (!move(unread, name)) return std::nullopt;
      }
      if (name.size() < kMark.size() || !name.ends_with(kMark)) return written + name;  // No closing mark.

      name.resize(name.size() - kMark.size());
      written.resize(written.size() - kMark.size());
      const auto value = of(xmlLoader::macros::get(name), depth + 1);
      if (!value) return std::nullopt;
      unread.append(value->rbegin(), value->rend());
    }
    return written;
  }

 private:
  bool move(std::string& from, std::string& to) {
    if (++bytesRead_ > kMostBytesRead) return false;
    to += from.back();
    from.pop_back();
    return true;
  }

  std::size_t bytesRead_ = 0;
};

std::string quoted(const std::string& text) {
  return text.size() > kLongestQuote ? text.substr(0, kLongestQuote) + "..." : text;
}

}  // namespace

void xmlLoader::macros::set(const std::string& name, const std::string& value) { macroStore[name] = value; }

std::string xmlLoader::macros::get(const std::string& name) {
  const auto found = macroStore.find(name);
  return found == macroStore.end() ? name : found->second;
}

void xmlLoader::macros::erase(const std::string& name) { macroStore.erase(name); }

void xmlLoader::macros::clear() { macroStore.clear(); }

std::string xmlLoader::macros::parse(const std::string& text) {
  if (auto expansion = Expansion().of(text)) return std::move(*expansion);
  log_once("the macros of [%s] grow without end", quoted(text).c_str());
  return text;
}

}  // namespace scarecrow
