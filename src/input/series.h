// The series of the ring-width file of pair k, read into the pair's tables.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "tables/tables.h"

// Resets the pair, prints the heading and the count of series read; a series
// beyond the tables' capacities stops the run with one line naming the file,
// the series and the build setting that raises the limit. The file is read in
// the layout its start shows (decade, Heidelberg, compact or CSV); a file that
// breaks the layout it claims stops the run with one line naming the file,
// the series and the line. When written is given, it receives the identifier
// of each series read as the file writes it (tables keep 8 characters).
// name is the file to open; without it, the name in the run tables.
void read_series(run_tables& r, pair_tables& p, int32_t k,
                 std::vector<std::string>* written = nullptr);
void read_series(run_tables& r, pair_tables& p, int32_t k, std::string_view name,
                 std::vector<std::string>* written = nullptr);

// The same after the reset: for a caller that has the pair's tables fresh.
void file_series(run_tables& r, pair_tables& p, int32_t k, std::string_view name,
                 std::vector<std::string>* written = nullptr);

// The series of the pair (i < j) whose identifiers are stored alike.
std::vector<std::pair<int32_t, int32_t>> same_ids(const pair_tables& p);
