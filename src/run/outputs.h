// Every file a run may write, named before anything is read, so that the
// guard can compare them with the run's inputs and with one another.
#pragma once
#include <string>
#include <vector>
#include "run/files.h"
#include "run/options.h"

struct output_file {
  std::string name;
  std::string kind;  // "result file", "CSV file", "plot file", "summary file"
};

struct run_outputs {
  std::vector<std::vector<output_file>> of_pair;  // pair k's files at k - 1
  std::vector<output_file> of_run;                // the summary files, means.csv
};

// The dialogue's: each pair's result, the summary files.
run_outputs dialogue_outputs(const std::vector<pair_files>& pairs);

// A batch run's: each pair's result, with --csv its NAME_BAI.csv and
// NAME_BAI_wide.csv (with trees NAME_trees_wide.csv too), with --plots its
// plots; the summary files and with --csv means.csv (with trees trees.csv
// too). A pair's
// series plots are named after its series' identifiers (as stored, ids[k - 1]):
// without ids only the means plots, whose names need no input.
run_outputs batch_outputs(const options& o, const run_files& f,
                          const std::vector<std::vector<std::string>>* ids = nullptr);

// means.csv and trees.csv, beside the summary files.
std::string means_path(const std::string& dir);
std::string trees_path(const std::string& dir);
// NAME_trees_wide.csv beside the result file NAME_BAI.
std::string trees_wide_path(const std::string& result);
