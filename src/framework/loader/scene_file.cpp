/*
 * Links each open file to the one opened before it, so that a path met again further out is
 * refused: when "a" names "b" and "b" names "a", the second "a" stays empty.
 */
#include "framework/loader/scene_file.h"

#include <utility>

#include "framework/text/xml_file.h"
#include "framework/util/logging.h"

namespace scarecrow {

SceneFile::SceneFile(std::string path) : outer_(std::exchange(innermost_, this)), path_(std::move(path)) {
  if (isRefused()) {
    log_once("skipping the template [%s], which includes itself", path_.c_str());
  } else {
    load_file(document_, path_);
  }
}

bool SceneFile::isRefused() const {
  const SceneFile* file = outer_;
  while (file && file->path_ != path_) file = file->outer_;
  return file != nullptr;
}

}  // namespace scarecrow
