// A pair's offset file (at path) read whole: by position (the n-th entry for
// the n-th series) or, where lines name their series, by identifier. Neither
// prints; the channel is closed when they return.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "input/offset_check.h"
#include "input/offset_line.h"
#include "model/offsets.h"
#include "model/series.h"

// Shown each entry read by position, as it is read: entry n (from 1), for
// the n-th series of the file, or past them.
using offset_row = void (*)(const series_file& f, int32_t n, const offset_entry& e);

struct offsets_read {
  std::vector<offset> values;  // one a series, as far as the file has them
  int32_t count = 0;           // entries read (before one that cannot be read)
  std::string why;             // why an entry cannot be read; "" at the end of the file
  offset_flaw flaw;            // the first offset of a series that cannot be right (offset_check.h)
};

offsets_read offsets_by_position(const offset_setup& s, const series_file& f,
                                 std::string_view path, offset_row row);

// Whether the file (at path) holds, before an entry that cannot be read, an
// entry that cannot be right (offset_check.h), whatever series it would go
// to. A file that cannot be opened holds none: its pair reports it. Meant
// for a plain file, which can be read again.
bool holds_flawed_offset(const offset_setup& s, std::string_view path);

struct offset_mismatch {
  int32_t bad_line = 0;            // a line that cannot be read, or 0
  std::string why;                 // what is wrong with it
  std::vector<int32_t> missing;    // series without an offset (from 1)
  std::vector<offset_entry> extra; // offsets without a series (the first 1000)
  int32_t extra_count = 0;
  offset_flaw flaw;                // the first offset of a series that cannot be right
  bool none() const { return bad_line == 0 && missing.empty() && extra_count == 0 && !flaw.found(); }
};

// Each line's values to the first series of its identifier not yet given
// any. Reading stops at a line that cannot be read. values gets one entry a
// series (zeros for a series without a line).
offset_mismatch offsets_by_id(const offset_setup& s, const series_file& f, std::string_view path,
                              std::vector<offset>& values);

// One line naming every series without an offset and every offset without a
// series (or the line that cannot be read, or the offset that cannot be
// right), for the files shown as rw and offsets; empty when there is none.
std::string mismatch_message(const offset_setup& s, const series_file& f, std::string_view rw,
                             std::string_view offsets, const offset_mismatch& m);
