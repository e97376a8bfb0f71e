// Files that are in no layout the ring-width readers take, told from their
// start: read as a decade file, such a file would be a run of title lines,
// or no series at all.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The lines of a file's start, fed one after the other as they are read.
class foreign_look {
 public:
  void add(std::string_view line);
  // Enough of the file has been seen.
  bool enough() const;
  // "an XML file" (markup that is no TRiDaS document), "a PDF file", "a
  // binary file", "empty", or "" for a file that may be in one of the
  // layouts; failed: reading stopped on a failure, not at the end.
  std::string kind(bool failed) const;

 private:
  size_t bytes_ = 0, control_ = 0;
  bool nul_ = false;
  bool text_ = false;   // a line that is not blank was seen
  std::string marked_;  // what the first such line shows the file to be
};
