#include <optional>

#include "framework/core/process_state.h"
#include "framework/loader/xml_loader.h"
#include "framework/util/logging.h"

namespace scarecrow {
namespace {

constexpr std::string_view kMark = "##";
constexpr int kDeepestExpansion = 100;
constexpr std::size_t kMostBytesRewritten = 16 << 20;

ParamCollection macroStore;
const ProcessState macroStoreForgotten{[] { macroStore.clear(); }};

// Nothing when the expansion goes too deep, or on for too long.
std::optional<std::string> expand(std::string text, int depth, std::size_t& bytesRewritten) {
  // Each search starts from the beginning, so a mark that a value brings in can pair with a later one.
  for (std::size_t open = text.find(kMark); open != std::string::npos; open = text.find(kMark)) {
    const std::size_t nameStart = open + kMark.size();
    const std::size_t close = text.find(kMark, nameStart);
    if (close == std::string::npos) break;

    bytesRewritten += text.size();
    if (depth > kDeepestExpansion || bytesRewritten > kMostBytesRewritten) return std::nullopt;
    const std::string name = text.substr(nameStart, close - nameStart);
    const auto value = expand(xmlLoader::macros::get(name), depth + 1, bytesRewritten);
    if (!value) return std::nullopt;
    text.replace(open, close + kMark.size() - open, *value);
  }
  return text;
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
  std::size_t bytesRewritten = 0;
  if (auto expansion = expand(text, 0, bytesRewritten)) return std::move(*expansion);
  log_once("the macros of [%s] grow without end", text.c_str());
  return text;
}

}  // namespace scarecrow
