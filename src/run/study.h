// What a batch run adds for a study of trees: offsets from one table, a
// method per series, trees of cores, the wide and tree CSV files. Each
// function is one step of the batch run or of its pairs' front.
#pragma once
#include <string>
#include <vector>
#include "input/offsets_table.h"
#include "model/pair.h"
#include "output/spooled_lines.h"
#include "output/trees_csv.h"
#include "run/files.h"
#include "run/options.h"
#include "run/pair.h"

// --offsets: the table, read once; a fault of it stops the run with one line
// naming the table, the line and the column.
offsets_table table_of(const options& o);

// Whether the run has trees: --stc, or a table that names a tree.
bool has_trees(const options& o, const offsets_table& t);

// Every pair's series given their rows of the table (pairs[k].table_offsets)
// before anything is written, each series its method (--method, else the one
// its values call for); a fault stops the run as table_of's do. With
// --offsets-from-file each series takes what its file records where its row
// gives nothing, or without a row; where both give a value the run warns
// once that the table's is taken.
void match_table_offsets(const offsets_table& t, std::vector<pair_files>& pairs, const options& o);

// Whether a series of the pairs, matched, names its tree.
bool names_trees(const std::vector<pair_files>& pairs);

// The offsets the pair's series were matched to, one a series. A file that
// no longer holds the series it was matched for stops the run.
std::vector<offset> table_offsets(const series_file& rw, const pair_files& f);

// Each series' tree: by --stc from its identifier, else the table's, else
// none (empty).
std::vector<std::string> series_trees(const series_file& rw, const pair_files& f, const options& o);

// --csv: NAME_BAI.csv and NAME_BAI_wide.csv beside the result; with trees
// NAME_trees_wide.csv too, and the pair's trees and the means over them go
// to out.
void study_csv(const pair_data& p, const std::vector<std::string>& trees, const pair_files& f,
               bool with_trees, pair_outcome& out);

// trees.csv beside the summary files, replaced with them.
void trees_file(const std::string& path, const spooled_lines& rows);
