// Warnings held to a readable number: of one kind in one file the first five
// are shown, then one line with the count of the rest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct note {
  std::string file;  // the file it is about
  std::string kind;  // what is wrong, in words that end the closing line
  std::string text;  // the whole warning
};

constexpr int32_t notes_shown = 5;

// The warnings in order, from the sixth of a kind in a file on left out, and
// after the last one of such a kind: "FILE: N more warnings: KIND".
std::vector<std::string> capped_notes(const std::vector<note>& notes);
