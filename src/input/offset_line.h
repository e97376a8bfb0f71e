// One entry of an offset file, read under the user's READ format: the values
// the run's offset kind holds, and the identifier that follows them on the
// line, where a line names its series.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "format/format.h"
#include "model/offsets.h"

struct offset_entry {
  int32_t pith = 0;       // rings missing to the pith
  float diameter = 0.0f;  // cm
  float bark = 0.0f;      // cm
  float distance = 0.0f;  // mm
  bool blank = false;     // a value was read from a blank field
  id8 id;                 // what the line holds after the values
  int32_t line = 0;       // the line it begins on
};

// The user's format, prepared once per file for the run's layout.
struct offset_reader {
  offset_method kind = offset_method::pith;
  bool bark = false, ids = false;
  fio::program form;
  int32_t lines = 0;  // where lines name series: lines read so far, the
                      // one that failed included
  std::string why;    // after a failure: what went wrong
};

offset_reader reader_for(const offset_setup& s);

// The next entry from channel ch::offsets: fio::done, fio::eof at the end of
// the file, or fio::error when the format or a line cannot be read (the values
// of e are then undefined). Where lines name series, each entry is one line
// and blank lines are passed over.
int32_t read_offset(offset_reader& rd, offset_entry& e);

// Entry e as a series' offsets, under the run's method.
offset offset_of(const offset_reader& rd, const offset_entry& e);

// An identifier as compared: without the blanks around it.
std::string_view id_key(std::string_view id);
