#include "run/batch.h"

#include <memory>
#include <string>
#include <vector>

#include "fmt/channel.h"
#include "fmt/signals.h"
#include "compute/basal.h"
#include "output/csv.h"
#include "output/summary.h"
#include "run/files.h"
#include "run/guard.h"
#include "run/outdir.h"
#include "run/pair.h"
#include "run/workers.h"
#include "run/report.h"
#include "run/study.h"
#include "tables/channels.h"
#include "tables/tables.h"

namespace {

// means.csv and trees.csv go beside the summary files.
std::string beside_summary(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}
std::string means_path(const std::string& dir) { return beside_summary(dir, "means.csv"); }

}  // namespace

int batch(const options& given) {
  options o = given;
  // Interrupted, or writing into a closed pipe, the run leaves every file
  // whole or as it was, as the dialogue does.
  fmt::guard_signals();
  // The readers print the dialogue's texts; a batch run shows its own lines.
  static fmt::null_sink nowhere;
  fmt::attach_console(nullptr, &nowhere);
  run_files f = gather(o);

  static auto r = std::make_unique<run_tables>();
  static auto p = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*p);
  r->file_count = int32_t(f.pairs.size());
  if (o.lists) {
    r->rw_list_name = shown_name(f.rw_list);
    r->offset_list_name = shown_name(f.offset_list);
  }
  for (int32_t k = 1; k <= r->file_count; k++) {
    r->rw_file_names(k) = shown_name(f.pairs[size_t(k - 1)].rw);
    r->offset_file_names(k) = shown_name(f.pairs[size_t(k - 1)].offsets);
  }
  r->offset_kind = o.offset_kind;
  r->offset_bark = o.bark;
  r->offset_ids = o.match_ids;
  r->offset_format.set(o.format);
  r->output_layout = o.layout;

  // No output of the run may be one of its inputs, nor two pairs share a
  // result file: checked before anything is read.
  std::vector<std::string> lists;
  if (o.lists) lists = {f.rw_list, f.offset_list};
  guard(lists, f.pairs, {f.summary[0], f.summary[1], f.summary[2]});

  if (o.match_ids) {
    clear_offsets(*p, r->offset_kind);
    check_ids(*r, *p, f.pairs);
  }
  if (!o.offsets_table.empty()) match_table_offsets(*r, *p, f.pairs, o);
  o.trees = has_trees(o, f.pairs);
  // Each pair's trees, for trees.csv and the means over trees.
  std::vector<std::vector<tree_means>> trees(f.pairs.size());
  std::vector<over_trees> over(f.pairs.size());
  // The yearly means for means.csv, one entry a pair.
  std::vector<std::unique_ptr<export_means>> means;
  if (o.csv)
    for (int32_t k = 1; k <= r->file_count; k++) means.push_back(std::make_unique<export_means>());
  work_pairs(*r, o, f.pairs, means, [&](int32_t k, const pair_tables& pk, const pair_report& rep) {
    file_pair(*r, pk, k);
    trees[size_t(k - 1)] = rep.trees;
    over[size_t(k - 1)] = rep.over;
    if (!o.quiet) {
      const pair_files& pf = f.pairs[size_t(k - 1)];
      report_pair(rep.series, rep.first, rep.last, pf.rw, pf.result, rep.plots);
    }
  });
  make_dirs(o.output_dir);
  summary(*r, o.output_dir);
  fmt::close(ch::ba);
  fmt::close(ch::bai);
  fmt::close(ch::rrw);
  if (o.csv) {
    std::vector<export_pair_row> rows;
    for (int32_t k = 1; k <= r->file_count; k++)
      rows.push_back({f.pairs[size_t(k - 1)].rw, means[size_t(k - 1)].get(), &over[size_t(k - 1)]});
    means_csv(means_path(o.output_dir), rows, o.trees);
    if (o.trees) trees_file(beside_summary(o.output_dir, "trees.csv"), f.pairs, trees);
  }
  std::string csvs;
  if (o.csv) csvs = means_path(o.output_dir);
  if (o.csv && o.trees) csvs += ", " + beside_summary(o.output_dir, "trees.csv");
  if (!o.quiet) report_summary(f.summary, csvs);
  fmt::close_all();
  return 0;
}
