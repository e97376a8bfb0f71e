// trees.csv: a row per tree and year of its span, for every ring-width file.
#pragma once
#include <string>
#include <vector>
#include "compute/trees.h"
#include "output/csv_lines.h"

struct file_trees {
  std::string file;  // the ring-width file as given
  std::vector<tree_means> trees;
};

// file,tree,year,cores,radius_cm,basal_area_cm2,bai_cm2: the means are empty
// where no core of the tree has a ring, the increment where none has a
// measured one. The heading, a file's rows (put as its pair is done), and
// the whole file.
void trees_heading(line_sink& out);
void trees_rows(line_sink& out, const file_trees& f);
void trees_csv(line_sink& out, const std::vector<file_trees>& files);
