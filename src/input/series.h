// The series of the ring-width file of pair k, read into the pair's tables.
#pragma once
#include <cstdint>
#include <string_view>
#include "tables/tables.h"

// Resets the pair, prints the heading and the count of series read; a series
// beyond the tables' capacities stops the run with one line naming the file,
// the series and the build setting that raises the limit.
// path is the file to open; without it, the name in the run tables.
void read_series(run_tables& r, pair_tables& p, int32_t k, std::string_view path);
void read_series(run_tables& r, pair_tables& p, int32_t k);
