#pragma once

namespace scarecrow {

// Names the class of the window that the game opens, so that a launcher can tie the running window to the
// desktop entry of that name. SDL takes the class from its variables as the display opens, and one that the
// player set wins. Setting a variable may move the environment under a thread that reads it, so this runs
// before anything starts a thread, and the variables stay: the programs that the game starts (the browser,
// say) inherit them.
void nameWindowClass(const char* name);

}  // namespace scarecrow
