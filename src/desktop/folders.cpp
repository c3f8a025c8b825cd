#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "desktop/configuration.h"

namespace scarecrow {
namespace {

using std::filesystem::path;

// Empty unless the variable holds an absolute path.
path pathIn(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && path(value).is_absolute() ? value : path();
}

path homeFolder() {
  if (path home = pathIn("HOME"); !home.empty()) return home;
  const passwd* const user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

}  // namespace

// The link names the program itself, wherever it was started from and whatever links led to it.
path assetFolder() {
  const path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const path inBuild = programFolder / "assets";
  const path installed = (programFolder / kInstalledAssetsFromProgram).lexically_normal();
  for (const path& folder : {inBuild, installed}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error("cannot find the assets in " + inBuild.string() + " or " + installed.string());
}

path dataFolder() {
  const path base = pathIn("XDG_DATA_HOME");
  return (base.empty() ? homeFolder() / ".local/share" : base) / "scarecrow";
}

}  // namespace scarecrow
