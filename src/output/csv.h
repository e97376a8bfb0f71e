// The CSV exports: one table per pair beside its result file, and the yearly
// means of every pair with their sample depth.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "compute/export_means.h"
#include "compute/trees.h"
#include "model/pair.h"
#include "output/csv_lines.h"
#include "output/spooled_lines.h"

// An identifier as the CSV files write it: a cut is where the 8 bytes end,
// so a piece of a character there goes; a piece followed by blanks is the
// input's.
std::string_view csv_identifier(const id8& id);

// NAME_BAI.csv: a row per series and year of its own years, with its method
// and its tree (trees: one a series, or none). file is the ring-width file's
// name as given. Ring widths are written as measured.
void series_csv(line_sink& out, const std::string& file, const pair_data& p,
                const std::vector<std::string>& trees);

// means.csv: a row per pair and year of the pair's span; with trees (a
// means over trees for every pair), the trees and their mean increment too.
// A pair's rows are put as the pair is done; the file is written from them
// at the end, its heading first.
struct export_pair_row {
  std::string file;
  const export_means* m;
  const over_trees* trees = nullptr;
};
void means_rows(line_sink& out, const export_pair_row& pair, bool trees = false);
void means_csv(const std::string& path, const spooled_lines& rows, bool trees = false);
