#include "run/pair.h"

#include "compute/basal.h"
#include "compute/export_means.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "input/offset_file.h"
#include "input/offsets.h"
#include "input/series.h"
#include "output/csv.h"
#include "output/result.h"
#include "plot/save_plots.h"
#include "run/notes.h"
#include "run/outdir.h"
#include "run/report.h"
#include "run/study.h"

namespace {

std::string last_component(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every plot of the pair as files; a plot that could not be saved is a warning.
int32_t plots(const run_tables& r, const pair_tables& p, int32_t k, const options& o,
              const pair_files& f, std::vector<std::string>& warnings) {
  plot_format form = plot_format::png;
  plot_format_named(o.plot_format, form);
  make_dirs(o.plots_dir);
  const int32_t saved = save_plots(p, r.file_first_year(k), r.file_last_year(k), r.rw_file_names(k),
                                   last_component(f.result), o.plots_dir, form);
  if (saved < p.series_count + 1)
    warnings.push_back(f.rw + ": " + std::to_string(p.series_count + 1 - saved) +
                       " of its " + std::to_string(p.series_count + 1) + " plots not saved");
  return saved;
}

// Why the offsets cannot go on to the computation, or "".
std::string by_position(const run_tables& r, pair_tables& p, int32_t k, const options& o,
                        const pair_files& f) {
  std::string why;
  switch (read_offsets(r, p, k, f.offsets, why)) {
    case offsets_end::ok:
      return "";
    case offsets_end::bad_value:
      return " File " + f.offsets + ", value " + std::to_string(p.offset_count + 1) + ": " +
             why + " under the READ format " + o.format;
    case offsets_end::bad_count:
      break;
  }
  return " File " + f.offsets + ": " + std::to_string(p.offset_count) + " values for the " +
         std::to_string(p.series_count) + " series of " + f.rw;
}

std::string by_id(const run_tables& r, pair_tables& p, const pair_files& f) {
  const offset_mismatch m = offsets_by_id(r, p, f.offsets);
  return m.none() ? "" : " File " + mismatch_message(r, p, f.rw, f.offsets, m);
}

}  // namespace

void check_ids(run_tables& r, pair_tables& p, const std::vector<pair_files>& pairs) {
  std::string all;
  for (int32_t k = 1; k <= int32_t(pairs.size()); k++) {
    const pair_files& f = pairs[size_t(k - 1)];
    read_pair_series(r, p, k, f);
    const std::string why = by_id(r, p, f);
    if (!why.empty()) all += (all.empty() ? "" : "\n") + why;
  }
  if (!all.empty()) fmt::stop(all, 1);
}

void process_pair(run_tables& r, pair_tables& p, int32_t k, const options& o, const pair_files& f,
                  pair_report& rep, export_means* means, int32_t threads) {
  std::vector<note> notes;
  // The warnings so far go with a stop, which the caller shows first.
  auto stop_with_notes = [&](const std::string& why) {
    rep.warnings = capped_notes(notes);
    fmt::stop(why, 1);
  };
  read_pair_series(r, p, k, f);
  rw_notes(p, f, notes);
  const bool table = !o.offsets_table.empty();
  if (table) apply_table_offsets(p, f);
  const std::string why = table ? "" : o.match_ids ? by_id(r, p, f) : by_position(r, p, k, o, f);
  offset_notes(r, p, f, notes);
  if (!why.empty()) stop_with_notes(why);
  basal(r, p, k);
  const std::vector<core_result> cores = core_results(r, p, f, o);
  study_notes(r, p, cores, f, notes);
  rep.warnings = capped_notes(notes);
  make_dirs(o.output_dir);
  result(r, p, k, f.result, threads);
  if (o.csv) {
    study_csv(cores, f, o.trees, r.file_first_year(k), r.file_last_year(k), rep);
    if (means) export_pair(p, r.file_first_year(k), r.file_last_year(k), *means);
  }
  if (!o.plots_dir.empty()) rep.plots = plots(r, p, k, o, f, rep.warnings);
  rep.series = p.series_count;
  rep.first = r.file_first_year(k);
  rep.last = r.file_last_year(k);
}
