/*
 * Runs a command line through the shell and returns what it printed and whether it exited with
 * status zero.
 */
#pragma once

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace baker {

struct Outcome {
  bool succeeded = false;
  std::string output;  // Both streams.
};

// Runs a program to its end.
inline Outcome run(std::initializer_list<std::string> words) {
  std::string command = "exec 2>&1";
  for (const std::string& word : words) {
    command += " '";
    // A quote within a word closes the quoting, adds an escaped quote and opens it again, so it's
    // becomes 'it'\''s'.
    for (const char character : word) command += character == '\'' ? "'\\''" : std::string(1, character);
    command += '\'';
  }

  Outcome outcome;
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> block;
  while (const std::size_t size = std::fread(block.data(), 1, block.size(), pipe)) {
    outcome.output.append(block.data(), size);
  }
  outcome.succeeded = pclose(pipe) == 0;
  return outcome;
}

}  // namespace baker
