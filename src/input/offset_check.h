// Offsets that cannot be right, whatever format they were read under: a
// negative number of rings missing to the pith, a value that is not a
// number or is infinite, a negative distance to the pith, a negative
// diameter, and for Bakker's method, which scales the core to the diameter,
// a diameter of 0. Batch runs refuse them before any
// computation; the dialogue computes from what it reads.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "input/offset_line.h"

// Why entry e cannot be right under the reader's kind, or "".
std::string offset_flaw_of(const offset_reader& rd, const offset_entry& e);

// The first such entry of a file.
struct offset_flaw {
  int32_t line = 0;    // where the entry begins
  int32_t series = 0;  // the series it belongs to, or 0 while none is found
  id8 id;
  std::string why;
  bool found() const { return series > 0; }
};

// Records entry e of series i as the flaw when it is the first.
void check_offset(const offset_reader& rd, const offset_entry& e, int32_t i, const id8& id,
                  offset_flaw& first);

// "NAME, line L (series I, ID): WHY".
std::string flaw_message(std::string_view file, const offset_flaw& f);
