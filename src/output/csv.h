// The CSV exports: one table per pair beside its result file, and the yearly
// means of every pair with their sample depth.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "compute/core_result.h"
#include "compute/trees.h"
#include "output/csv_lines.h"
#include "tables/tables.h"

// NAME_BAI.csv: a row per series and year of its own years. file is the
// ring-width file's name as given. Ring widths are written as measured.
void series_csv(line_sink& out, const std::string& file, const std::vector<core_result>& cores);

// means.csv: a row per pair and year of the pair's span; with trees (a
// means over trees for every pair), the trees and their mean increment too.
struct export_pair_row {
  std::string file;
  const export_means* m;
  const over_trees* trees = nullptr;
};
void means_csv(const std::string& path, const std::vector<export_pair_row>& pairs, bool trees = false);
