// One pair of a batch run: read, compute, write its result file, with none
// of the dialogue's texts; what the console shows of it is handed back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "compute/trees.h"
#include "run/files.h"
#include "run/options.h"
#include "tables/tables.h"

struct pair_report {
  int32_t series = 0;            // series read
  int32_t first = 0, last = 0;   // the pair's span of years (first > last: none)
  int32_t plots = -1;            // plots saved with --plots, else -1
  std::vector<std::string> warnings;
  std::vector<tree_means> trees;  // with trees and --csv: the pair's trees
  over_trees over;                // and its means over them
};

// Where offset lines name their series: every pair's series and lines
// matched before anything is written; the run ends at once, with one line
// for each pair that does not match, when any does not.
void check_ids(run_tables& r, pair_tables& p, const std::vector<pair_files>& pairs);

// Prints nothing: the warnings go to rep, also those met before an error
// stop, which the caller shows first. With --csv the pair's table is written
// beside its result and its yearly means go to means (for means.csv at the
// end). The pair's means are not filed in the run's tables: the caller does
// that (file_pair), in pair order.
// The result's rows are formatted on threads of their own.
void process_pair(run_tables& r, pair_tables& p, int32_t k, const options& o, const pair_files& f,
                  pair_report& rep, export_means* means = nullptr, int32_t threads = 1);
