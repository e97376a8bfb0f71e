// The rows of an offsets table given to the series of the run's ring-width
// files, each series with its values and its method.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "input/offsets_table.h"
#include "input/series_offsets.h"

struct rw_file_series {
  std::string name;              // the ring-width file as given
  std::vector<std::string> ids;  // its series' identifiers as the tables keep them
  // With the offsets the file records: one row a series, in the order of ids
  // (recorded_rows); empty: the table alone.
  std::vector<offsets_row> recorded = {};
};

// Per file, per series in order, its offsets. A row is a series' where its
// series is the series' identifier (both cut to the 8 characters the tables
// keep) and its file, when given, is the file's name as given or its base
// name; series of one identifier in one file share their row. forced is the
// method of every series, else each series' own (method_for). Throws
// table_fault, at the first in the order of the files and their series: a
// series without a row, a series with two, one without the values its
// method needs (for Bakker's, a diameter of 0 too); then a row that is no
// series'. A series its file records offsets of takes them where its row
// gives none, or all of them without a row; a fault of values that are the
// file's alone names the ring-width file. overridden, when given, receives
// the first series ("S of F") whose row gives a value its file records too:
// the row's is taken.
std::vector<std::vector<series_offsets>> match_offsets(const offsets_table& t,
                                                       const std::vector<rw_file_series>& files,
                                                       std::optional<offset_method> forced,
                                                       std::string* overridden = nullptr);
