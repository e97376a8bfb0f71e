// The increments as a table of one column per series (or tree) and one row
// per year, the form chronology functions take: read.csv(f, row.names = 1)
// in R, read_csv(f, index_col=0) in pandas.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "compute/trees.h"
#include "model/pair.h"
#include "output/csv_lines.h"

struct wide_column {
  std::string name;
  int32_t first = 0;
  std::vector<std::optional<float>> values;  // one a year from first; none: empty cell
};

// A year column, then the columns, over every year from the first of any
// column to the last; empty where a column has no value.
void wide_csv(line_sink& out, const std::vector<wide_column>& columns);

// The series' increments (a series' first year has none), the trees' means.
std::vector<wide_column> series_columns(const pair_data& p);
std::vector<wide_column> tree_columns(const std::vector<tree_means>& trees);
