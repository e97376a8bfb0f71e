#include "run/batch.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "files/channel.h"
#include "files/kept.h"
#include "output/csv.h"
#include "output/summary.h"
#include "run/files.h"
#include "run/guard.h"
#include "run/outdir.h"
#include "run/outputs.h"
#include "run/stored_ids.h"
#include "run/study.h"
#include "run/pair.h"
#include "run/progress.h"
#include "run/workers.h"
#include "run/report.h"
#include "model/channels.h"

int batch(const options& given, runtime& rt) {
  // The readers print the dialogue's texts; a batch run shows its own lines.
  static fio::null_sink nowhere;
  fio::attach_console(nullptr, &nowhere);
  run_files f = gather(given);
  // An offsets table is read first: whether the run has trees, and so which
  // files it writes, is in it.
  options o = given;
  const bool table = offsets_per_series(o);
  const offsets_table t = o.offsets_table.empty() ? offsets_table{} : table_of(o);
  o.trees = has_trees(o, t);

  // No output of the run may be one of its inputs, nor two outputs one file:
  // checked before anything is read, and the series plots, named after the
  // identifiers, once those are read and before anything is written.
  std::vector<std::string> lists;
  if (o.lists) lists = {f.rw_list, f.offset_list};
  guard(lists, f.pairs, batch_outputs(o, f));
  // Every file read before its pair is read again by the pair: a pipe keeps
  // what it gave.
  fio::keep_inputs(!o.plots_dir.empty() || o.match_ids || table);
  std::vector<std::vector<std::string>> ids;
  if (!o.plots_dir.empty()) {
    ids = stored_ids(f.pairs);
    guard(lists, f.pairs, batch_outputs(o, f, &ids));
  }

  if (o.match_ids) check_ids(o, f.pairs);
  check_positions(o, f.pairs, rt.pool());
  if (table) match_table_offsets(t, f.pairs, o);
  // The trees the ring-width files record are known once they are read: the
  // files of the trees are checked then.
  if (!o.trees && o.offsets_from_file && names_trees(f.pairs)) {
    o.trees = true;
    guard(lists, f.pairs, batch_outputs(o, f, o.plots_dir.empty() ? nullptr : &ids));
  }
  fio::keep_inputs(false);
  // What the summary files need of each pair: its own years; the rows of
  // means.csv and trees.csv, made as each pair is done.
  summary_store summaries;
  spooled_lines means(ch::csv), trees(ch::csv);
  progress shown(int32_t(f.pairs.size()), !o.quiet && isatty(2));
  work_pairs(o, f.pairs, rt, [&](int32_t k, pair_outcome& out) {
    summaries.add(out.summary);
    const pair_files& pf = f.pairs[size_t(k - 1)];
    if (o.csv) means_rows(means, {pf.rw, &out.means, o.trees ? &out.over : nullptr}, o.trees);
    if (o.csv && o.trees) trees_rows(trees, {pf.rw, std::move(out.trees)});
    if (!o.quiet) {
      const pair_report& rep = out.report;
      report_pair(rep.series, rep.first, rep.last, pf.rw, pf.result, rep.plots);
    }
    shown.pair_done(out.report.series);
  });
  make_dirs(o.output_dir);
  summary(summaries, o.output_dir);
  fio::close(ch::ba);
  fio::close(ch::bai);
  fio::close(ch::rrw);
  if (o.csv) {
    means_csv(means_path(o.output_dir), means, o.trees);
    if (o.trees) trees_file(trees_path(o.output_dir), trees);
  }
  std::string csvs;
  if (o.csv) csvs = means_path(o.output_dir);
  if (o.csv && o.trees) csvs += ", " + trees_path(o.output_dir);
  if (!o.quiet) report_summary(f.summary, csvs);
  fio::close_all();
  return 0;
}
