// What a batch run adds for a study of trees: offsets from one table, a
// method per series, trees of cores, the wide and tree CSV files, and the
// warnings a study needs. Each function is one call site in the batch path.
#pragma once
#include <string>
#include <vector>
#include "compute/core_result.h"
#include "run/files.h"
#include "run/note_cap.h"
#include "run/options.h"
#include "run/pair.h"
#include "tables/tables.h"

// The pair's series read as a batch run reads them: a file in no layout the
// readers take stops the run with one line naming it and what it is, and
// the stop for too many text lines names the file.
void read_pair_series(run_tables& r, pair_tables& p, int32_t k, const pair_files& f);

// --offsets: the table read and every pair's series given their offsets
// (pairs[k].table_offsets) before anything is written; a fault of the table
// stops the run with one line naming the table, the line and the column.
void match_table_offsets(run_tables& r, pair_tables& p, std::vector<pair_files>& pairs,
                         const options& o);

// The pair's tables given its series' offsets from the table, each series
// of its own kind.
void apply_table_offsets(pair_tables& p, const pair_files& f);

// The computed series of the pair as values, with method and tree.
std::vector<core_result> core_results(const run_tables& r, const pair_tables& p,
                                      const pair_files& f, const options& o);

// Whether the run has trees: --stc, or a table giving trees.
bool has_trees(const options& o, const std::vector<pair_files>& pairs);

// --csv: NAME_BAI.csv, NAME_BAI_wide.csv and, with trees, NAME_trees_wide.csv
// beside the result; the pair's trees and their means go to rep.
void study_csv(const std::vector<core_result>& cores, const pair_files& f, bool trees,
               int32_t first, int32_t last, pair_report& rep);

// More rings missing to the pith than measured rings; increments that turn
// negative.
void study_notes(const run_tables& r, const pair_tables& p, const std::vector<core_result>& cores,
                 const pair_files& f, std::vector<note>& out);

// trees.csv beside the summary files, replaced with them.
void trees_file(const std::string& path, const std::vector<pair_files>& pairs,
                const std::vector<std::vector<tree_means>>& trees);
