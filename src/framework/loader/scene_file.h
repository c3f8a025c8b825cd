#pragma once

#include <pugixml.hpp>

#include <string>

namespace scarecrow {

// A scene file, open while it is being applied. One that is open already has been named by one of its own
// templates: it is refused, and has no root.
class SceneFile {
 public:
  explicit SceneFile(std::string path);
  ~SceneFile() { innermost_ = outer_; }

  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;

  bool isRefused() const;
  pugi::xml_node root() const { return document_.first_child(); }

 private:
  static inline const SceneFile* innermost_ = nullptr;

  const SceneFile* const outer_;
  const std::string path_;
  pugi::xml_document document_;
};

}  // namespace scarecrow
