#pragma once

#include <string>
#include <vector>

namespace scarecrow {

// Cuts at the commas that lie outside brackets. There is always at least one argument.
std::vector<std::string> splitActionArguments(const std::string& text);

// An argument is a number, or a range such as "1..3" from which one is drawn.
float parseActionFloat(const std::vector<std::string>& arguments, std::size_t index);
int parseActionInt(const std::vector<std::string>& arguments, std::size_t index);

}  // namespace scarecrow
