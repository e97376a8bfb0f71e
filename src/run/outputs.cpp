/*
 * Gathers the names a run may write into two lists: those of each pair, at the pair's own index,
 * and those of the run as a whole. A batch run's lists grow with the CSV, trees and plots options,
 * while the dialogue's follow from its pairs alone.
 */
#include "run/outputs.h"

#include <string_view>

#include "output/paths.h"
#include "plot/save_plots.h"

namespace {

// The result is a view into path, so the string behind it must outlive it. "out/A_BAI" gives
// "A_BAI"; without a slash the path comes back whole.
std::string_view last_component(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string means_path(const std::string& dir) { return in_dir(dir, "means.csv"); }
std::string trees_path(const std::string& dir) { return in_dir(dir, "trees.csv"); }

// "out/A_BAI" gives "out/A_trees_wide.csv"; a name without the suffix is kept whole.
std::string trees_wide_path(const std::string& result) {
  const std::string_view suffix = "_BAI";
  std::string_view stem = result;
  if (stem.ends_with(suffix)) stem.remove_suffix(suffix.size());
  return std::string(stem) + "_trees_wide.csv";
}

run_outputs dialogue_outputs(const std::vector<pair_files>& pairs) {
  run_outputs out;
  for (const pair_files& p : pairs) out.of_pair.push_back({{p.result, "result file"}});
  for (const char* s : {"BAm2.out", "BAIcm2.out", "RRWmm.out"}) out.of_run.push_back({s, "summary file"});
  return out;
}

run_outputs batch_outputs(const options& o, const run_files& f,
                          const std::vector<std::vector<std::string>>* ids) {
  run_outputs out;
  plot_format form = plot_format::png;
  plot_format_named(o.plot_format, form);
  for (size_t k = 0; k < f.pairs.size(); k++) {
    const pair_files& p = f.pairs[k];
    std::vector<output_file> files = {{p.result, "result file"}};
    if (o.csv) {
      files.push_back({p.result + ".csv", "CSV file"});
      files.push_back({p.result + "_wide.csv", "CSV file"});
      if (o.trees) files.push_back({trees_wide_path(p.result), "CSV file"});
    }
    if (!o.plots_dir.empty()) {
      std::vector<std::string_view> stored;
      // ids, when given, needs an entry for each pair, as it is indexed by k; the views in stored
      // point into its strings.
      if (ids)
        for (const std::string& id : (*ids)[k]) stored.push_back(id);
      for (std::string& name : plot_file_names(stored, last_component(p.result), o.plots_dir, form))
        files.push_back({std::move(name), "plot file"});
    }
    out.of_pair.push_back(std::move(files));
  }
  for (const std::string& s : f.summary) out.of_run.push_back({s, "summary file"});
  if (o.csv) out.of_run.push_back({means_path(o.output_dir), "CSV file"});
  if (o.csv && o.trees) out.of_run.push_back({trees_path(o.output_dir), "CSV file"});
  return out;
}
