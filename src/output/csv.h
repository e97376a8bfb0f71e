// The CSV exports: one table per pair beside its result file, and the yearly
// means of every pair with their sample depth.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "compute/export_means.h"
#include "model/pair.h"

// NAME_BAI.csv: a row per series and year of its own years. file is the
// ring-width file's name as given.
void series_csv(const std::string& path, const std::string& file, const pair_data& p);

// means.csv: a row per pair and year of the pair's span.
struct export_pair_row {
  std::string file;
  const export_means* m;
};
void means_csv(const std::string& path, const std::vector<export_pair_row>& pairs);
