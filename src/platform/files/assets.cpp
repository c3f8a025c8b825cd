/*
 * Finds asset paths in an ordered list of folders and reads whole files from there. The queries go
 * through fullPath first and then ask the file system about its answer, where an error counts as a
 * missing file and does not throw. The size is checked before a buffer is made for the contents.
 */
#include "platform/files/assets.h"

#include <fstream>

#include "platform/host/host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Read as if the asset folder were the root, so that neither a leading slash nor ".." leads out of it.
fs::path confined(std::string_view path) { return (fs::path("/") / path).lexically_normal().relative_path(); }

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::uintmax_t> sizeOf(const fs::path& file) {
  std::error_code notAFile;
  const auto size = fs::file_size(file, notAFile);
  return notAFile ? std::nullopt : std::optional(size);
}

}  // namespace

Assets::Assets(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

fs::path Assets::fullPath(std::string_view path) const {
  const fs::path relative = confined(path);
  fs::path candidate;
  for (const fs::path& folder : folders_) {
    candidate = folder / relative;
    // The last folder is taken without a look, so a path found nowhere still gets a name there.
    // With no folders the candidate stays empty.
    if (&folder == &folders_.back() || isFile(candidate)) break;
  }
  return candidate;
}

bool Assets::exists(std::string_view path) const { return isFile(fullPath(path)); }

std::optional<std::string> Assets::read(std::string_view path) const {
  const fs::path file = fullPath(path);
  const auto size = sizeOf(file);
  if (!size || isTooLarge(file, *size)) return std::nullopt;

  std::string contents(*size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A read that comes up short, as when the file has shrunk since it was measured, gives nothing.
  if (!stream.read(contents.data(), static_cast<std::streamsize>(*size))) return std::nullopt;
  return contents;
}

bool Assets::isTooLarge(std::string_view path) const {
  const fs::path file = fullPath(path);
  const auto size = sizeOf(file);
  return size && isTooLarge(file, *size);
}

bool Assets::isTooLarge(const fs::path& file, std::uintmax_t size) const {
  if (size <= kLargestFile) return false;
  // The thread is compared first, so that a worker never touches named_, which has no lock.
  if (std::this_thread::get_id() == mainLoop_ && named_.insert(file).second) {
    logWarning("%s is too large to be a file of the game (%ju bytes), and is read as missing", file.c_str(),
               size);
  }
  return true;
}

PropertyList Assets::readPropertyList(std::string_view path) const {
  return PropertyList::parse(read(path).value_or(""));
}

std::string Assets::beside(std::string_view neighbour, std::string_view name) {
  const size_t slash = neighbour.rfind('/');
  // The slash stays with the folder: "fonts/a.fnt" and "b.png" give "fonts/b.png".
  const std::string_view folder = slash == std::string_view::npos ? "" : neighbour.substr(0, slash + 1);
  return std::string(folder).append(name);
}

}  // namespace platform
