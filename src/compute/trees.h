// Trees of cores: which series belong to one tree, and the tree's yearly
// means of its cores' radius, basal area and increment.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "model/result.h"
#include "model/series.h"

// The site-tree-core mask of an identifier (the R package's read.ids): its
// first site characters name the site, the next tree characters the tree,
// the next core characters the core.
struct stc_mask {
  int32_t site = 0, tree = 0, core = 0;
};
// "S,T,C", three whole numbers of 0 to 8 with S + T at least 1 and the sum
// at most 8; none otherwise.
std::optional<stc_mask> stc_named(std::string_view text);
// The site and tree part of an identifier: the tree it names.
std::string tree_of(std::string_view id, stc_mask m);

struct tree_means {
  std::string name;
  int32_t first = 0;              // the first year of its cores
  std::vector<int32_t> cores;     // cores with a ring that year, one a year from first
  std::vector<int32_t> bai_cores; // cores with a measured increment that year
  std::vector<float> radius_cm, ba_cm2, bai_cm2;  // means; 0 where no core counts
  int32_t last() const { return first + int32_t(cores.size()) - 1; }
};

// The trees of a pair's cores in the order of their first core; trees holds
// each series' tree, and a core without one (an empty name, or none given)
// is a tree of its own, named by its identifier. The basal area is pi r^2,
// before the result files' division by 100. A core's first year gives no
// increment (it is not measured); the sums are taken in core order.
std::vector<tree_means> tree_means_of(const series_file& rw, const pair_result& r,
                                      const std::vector<std::string>& trees);

// The means over trees of a span: the trees with a ring that year, and the
// mean of the increment means of the trees that have one.
struct over_trees {
  int32_t first = 0;
  std::vector<int32_t> trees, bai_trees;
  std::vector<float> bai_cm2;
};
over_trees over_trees_of(const std::vector<tree_means>& trees, int32_t first, int32_t last);
