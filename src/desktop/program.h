#pragma once

#include <span>

namespace scarecrow {

// The desktop host, which stands in for the phone: it starts the game, gives it a window and a place for its
// settings, and knows the way to the store. It takes the arguments after the program's name, and gives the
// status to exit with.
int runProgram(std::span<const char* const> arguments);

}  // namespace scarecrow
