#pragma once

#include <vector>

namespace scarecrow {

// Names the class of the window that opens while it lives, so that a launcher can tie the running window to
// the desktop entry of that name. SDL takes the class from its variables as the display opens: one that the
// player set wins, and once the display is open they are unset again, so that nothing started from the game
// (the browser, say) inherits them.
class WindowClass {
 public:
  explicit WindowClass(const char* name);
  ~WindowClass();

  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;

 private:
  std::vector<const char*> variablesSet_;
};

}  // namespace scarecrow
