// The offset file of pair k: one pith estimate or diameter per series.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "input/offset_check.h"
#include "tables/tables.h"

// How reading an offset file ended.
enum class offsets_end { ok, bad_value, bad_count };

// Reads the file at path, printing the heading and one row per value; on
// return the file is closed. bad_value: a value or the format could not be
// read (why says why, offset_count holds the values before it); bad_count:
// the values are not one per series. With flaw, the first offset of a series
// that cannot be right goes there (offset_check.h); the ending is as read.
offsets_end read_offsets(const run_tables& r, pair_tables& p, int32_t k, std::string_view path,
                         std::string& why, offset_flaw* flaw = nullptr);

// The dialogue's: returns only when there is one value per series; otherwise
// its message and the end of the run.
void offsets(const run_tables& r, pair_tables& p, int32_t k);
