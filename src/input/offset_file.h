// Pair k's offset file (at path) read whole into the pair's offsets: by
// position (the n-th entry for the n-th series) or, where lines name their
// series, by identifier. Neither prints; the channel is closed when they
// return.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "input/offset_check.h"
#include "input/offset_line.h"
#include "tables/tables.h"

// Shown each entry read by position, as it is read.
using offset_row = void (*)(const pair_tables& t, int32_t n, const offset_entry& e);

// Sets offset_count to the entries read (before the one that cannot be
// read); entries past the tables are counted, not kept. Returns "" at the end
// of the file, or why an entry cannot be read. With flaw, the first entry of
// a series that cannot be right (offset_check.h) goes there.
std::string offsets_by_position(const run_tables& r, pair_tables& t, std::string_view path,
                                offset_row row, offset_flaw* flaw = nullptr);

struct offset_mismatch {
  int32_t bad_line = 0;            // a line that cannot be read, or 0
  std::string why;                 // what is wrong with it
  std::vector<int32_t> missing;    // series without an offset
  std::vector<offset_entry> extra; // offsets without a series (the first 1000)
  int32_t extra_count = 0;
  offset_flaw flaw;                // the first offset of a series that cannot be right
  bool none() const { return bad_line == 0 && missing.empty() && extra_count == 0 && !flaw.found(); }
};

// Each line's values to the first series of its identifier not yet given
// any; offset_count is the number of lines read. Reading stops at a line that
// cannot be read.
offset_mismatch offsets_by_id(const run_tables& r, pair_tables& t, std::string_view path);

// One line naming every series without an offset and every offset without a
// series (or the line that cannot be read, or the offset that cannot be
// right), for the files shown as rw and offsets; empty when there is none.
std::string mismatch_message(const run_tables& r, const pair_tables& t, std::string_view rw,
                             std::string_view offsets, const offset_mismatch& m);
