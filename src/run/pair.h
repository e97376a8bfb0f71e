// One pair of a batch run: read, compute, write its result file, with none
// of the dialogue's texts; what the console shows of it is handed back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "compute/export_means.h"
#include "compute/trees.h"
#include "model/summary.h"
#include "output/rows.h"
#include "run/files.h"
#include "run/options.h"
#include "threads/fork_guard.h"
#include "threads/pool.h"

struct pair_report {
  int32_t series = 0;            // series read
  int32_t first = 0, last = 0;   // the pair's span of years (first > last: none)
  int32_t plots = -1;            // plots saved with --plots, else -1
  std::vector<std::string> warnings;
};

// What a batch run keeps of a pair once its files are written.
struct pair_outcome {
  pair_report report;
  pair_summary summary;
  export_means means;              // with --csv, for means.csv
  std::vector<tree_means> trees;   // with trees and --csv, for trees.csv
  over_trees over;                 // and the means over them, for means.csv
};

// The offsets as a batch run reads them, from the options.
offset_setup offsets_of(const options& o);

// Where offset lines name their series: every pair's series and lines
// matched before anything is written; the run ends at once, with one line
// for each pair that does not match, when any does not.
void check_ids(const options& o, const std::vector<pair_files>& pairs);

// Offsets read by position: a number that cannot be right in a pair after
// the first ends the run before anything is written, with the line the
// pair would give (the first pair, before which nothing is written, gives
// it in its turn, after its warnings).
void check_positions(const options& o, const std::vector<pair_files>& pairs, thread_pool& pool);

// Prints nothing: the warnings go to the outcome's report, also those met
// before an error stop, which the caller shows first (they are filed as the
// stop leaves); of one kind in one file the first five, then a line with the
// count of the rest. With --csv the pair's tables are written beside its
// result and its yearly means kept for means.csv, with trees its trees too.
// With an offsets table (--offsets) the pair's offsets are those matched to
// it (f.table_offsets).
// What the pair may use of the run's threads: a crew for the result's rows
// (none: on this thread), and, with --plots, the threads to end while the
// drawing process is forked.
struct pair_threads {
  row_crew* rows = nullptr;
  fork_guard* forks = nullptr;
};
void process_pair(const options& o, const pair_files& f, pair_outcome& out, const pair_threads& t = {});
