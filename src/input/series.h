// The series of the ring-width file of pair k, read into the pair's tables.
#pragma once
#include <cstdint>
#include "tables/tables.h"

// Resets the pair, prints the heading and the count of series read; a series
// beyond the tables' capacities stops the run with one line naming the file,
// the series and the build setting that raises the limit.
void read_series(run_tables& r, pair_tables& p, int32_t k);
