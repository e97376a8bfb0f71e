/*
 * Runs one pair of a batch run, and checks pairs ahead of that. process_pair hands a batch_front
 * to run_pair, which calls it back in a fixed order: series read, offsets, before writing, after
 * writing. Warnings gather in notes_ and go, capped, into the outcome at the first three of these,
 * so that a later stop finds them there. check_ids and check_positions read the pairs' inputs
 * without computing a result, to meet a bad offset in a later pair before an earlier one is
 * written.
 */
#include "run/pair.h"

#include <algorithm>

#include "files/fail.h"
#include "files/kept.h"
#include "input/offset_file.h"
#include "input/offsets.h"
#include "input/series.h"
#include "output/csv.h"
#include "plot/figure_data_of.h"
#include "plot/save_plots.h"
#include "run/notes.h"
#include "run/outdir.h"
#include "run/pipeline.h"
#include "run/study.h"

namespace {

std::string last_component(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every plot of the pair as files; a plot that could not be saved is a warning.
int32_t plots(const pair_data& p, const options& o, const pair_files& f, fork_guard& forks,
              std::vector<std::string>& warnings) {
  plot_format form = plot_format::png;
  plot_format_named(o.plot_format, form);
  plot_size size;
  plot_size_named(o.plot_size, size);
  make_dirs(o.plots_dir);
  const figure_data d = figure_data_of(p, p.rw_name.trim());
  std::string why;
  const int32_t saved =
      save_plots(d, last_component(f.result), o.plots_dir, form, size, figures_in_child(forks), &why);
  // One plot for each series and two for the pair as a whole: 12 series make 14.
  const int32_t all = int32_t(d.series.size()) + 2;
  if (saved < all)
    warnings.push_back(f.rw + ": " + std::to_string(all - saved) + " of its " +
                       std::to_string(all) + " plots not saved; the first: " + why);
  return saved;
}

// Why the offsets cannot go on to the computation, or "".
std::string by_position(const offset_setup& s, const series_file& rw, const options& o,
                        const pair_files& f, std::vector<offset>& values) {
  offsets_read got = offsets_by_position(s, rw, f.offsets, nullptr);
  values = std::move(got.values);
  // A number that cannot be right comes before anything after it.
  if (got.flaw.found()) return " File " + flaw_message(f.offsets, got.flaw);
  // got.count values came before the one at fault, so after 4 of them the message names value 5.
  if (!got.why.empty())
    return " File " + f.offsets + ", value " + std::to_string(got.count + 1) + ": " + got.why +
           " under the READ format " + o.format;
  if (got.count == rw.count()) return "";
  return " File " + f.offsets + ": " + std::to_string(got.count) + " values for the " +
         std::to_string(rw.count()) + " series of " + f.rw;
}

std::string by_id(const offset_setup& s, const series_file& rw, const pair_files& f,
                  std::vector<offset>& values) {
  const offset_mismatch m = offsets_by_id(s, rw, f.offsets, values);
  return m.none() ? "" : " File " + mismatch_message(s, rw, f.rw, f.offsets, m);
}

// The decade layout gives a line's first year four columns: a series whose
// increments reach past them cannot be written in it, and is refused before
// any of the pair's files is.
void decade_years_fit(const series_file& rw, const pair_files& f) {
  for (size_t i = 0; i < rw.all.size(); i++) {
    const series& s = rw.all[i];
    // Increments start one year after the first ring, so fewer than two rings have none. A series
    // from -1000 to 1990 passes, as its increments begin at -999; one from -1001 does not.
    if (s.rings() < 2 || (s.first + 1 >= -999 && s.last() <= 9999)) continue;
    const std::string id(s.id.trim());
    const std::string years = std::to_string(s.first + 1) + " to " + std::to_string(s.last());
    fio::stop(" File " + f.rw + " (series " + std::to_string(i + 1) + (id.empty() ? "" : ", " + id) +
                  "): its increments run from " + years +
                  ", and the decade layout's year columns hold -999 to 9999: use --layout column",
              1);
  }
}

// A batch run's part in the pair: its warnings, its messages, its files.
class batch_front final : public pair_front {
 public:
  batch_front(const options& o, const pair_files& f, pair_outcome& out, const pair_threads& t)
      : o_(o), f_(f), out_(out), t_(t), setup_(offsets_of(o)) {}

  void series_read(const pair_data& p) override {
    rw_notes(p.rw, f_, notes_);
    file_notes();
  }

  std::vector<offset> offsets(const pair_data& p) override {
    std::vector<offset> values;
    std::string why;
    if (offsets_per_series(o_))
      values = table_offsets(p.rw, f_);
    else
      why = o_.match_ids ? by_id(setup_, p.rw, f_, values) : by_position(setup_, p.rw, o_, f_, values);
    // The warnings on the values are filed before the stop on why, so that the report has them
    // even when the offsets do not match the series.
    offset_notes(p.rw, values, f_, notes_);
    file_notes();
    if (!why.empty()) fio::stop(why, 1);
    return values;
  }

  void before_writing(const pair_data& p) override {
    result_notes(p, f_, notes_);
    file_notes();
    // Checked ahead of make_dirs, so that a refused pair makes no output directory.
    if (o_.layout == result_layout::decade) decade_years_fit(p.rw, f_);
    make_dirs(o_.output_dir);
  }

  void after_writing(const pair_data& p) override {
    if (o_.csv) {
      study_csv(p, series_trees(p.rw, f_, o_), f_, o_.trees, out_);
      out_.means = export_pair(p.rw, p.result);
    }
    // plots adds its warnings straight to the report: a file_notes after this would replace the
    // list and lose them. t_.forks is dereferenced, so it must be set whenever plots_dir is.
    if (!o_.plots_dir.empty()) out_.report.plots = plots(p, o_, f_, *t_.forks, out_.report.warnings);
  }

 private:
  // The warnings so far, as the report shows them: a stop shows them first.
  void file_notes() { out_.report.warnings = capped_notes(notes_); }

  const options& o_;
  const pair_files& f_;
  pair_outcome& out_;
  const pair_threads& t_;
  offset_setup setup_;
  std::vector<note> notes_;
};

}  // namespace

offset_setup offsets_of(const options& o) {
  offset_setup s;
  s.method = o.offset_kind;
  s.bark = o.bark;
  s.ids = o.match_ids;
  s.format = o.format;
  return s;
}

void check_ids(const options& o, const std::vector<pair_files>& pairs) {
  const offset_setup s = offsets_of(o);
  std::string all;
  for (const pair_files& f : pairs) {
    const series_file rw = read_series(f.rw, shown_name(f.rw), nullptr, nullptr, true);
    std::vector<offset> values;
    const std::string why = by_id(s, rw, f, values);
    if (!why.empty()) all += (all.empty() ? "" : "\n") + why;
  }
  if (!all.empty()) fio::stop(all, 1);
}

void check_positions(const options& o, const std::vector<pair_files>& pairs, thread_pool& pool) {
  const offset_setup s = offsets_of(o);
  if (s.ids || offsets_per_series(o)) return;
  // The offset files looked at on the pool's threads, every seat-th pair
  // each; a pipe is read once, by its pair.
  std::vector<char> flawed(pairs.size(), 0);
  // At least one seat, so that look(0) goes through every pair when the pool has no threads. With
  // 3 seats and 8 pairs, seat 0 takes pairs 0, 3 and 6. Each element of flawed is written by one
  // seat alone, and as chars they are separate in memory, which the packed bits of a vector<bool>
  // would not be.
  const size_t seats = std::max<size_t>(1, std::min<size_t>(size_t(pool.size()), pairs.size()));
  auto look = [&](size_t seat) {
    for (size_t k = seat; k < pairs.size(); k += seats) {
      const pair_files& f = pairs[k];
      flawed[k] = fio::reads_again(f.rw) && fio::reads_again(f.offsets) && holds_flawed_offset(s, f.offsets);
    }
  };
  if (pool.size() == 0) {
    look(0);
  } else {
    for (size_t i = 0; i < seats; i++) pool.post(int32_t(i), [&look, i] { look(i); });
    // The tasks hold look by reference, and look refers to this function's locals, so each task
    // must have ended before the function goes on.
    for (size_t i = 0; i < seats; i++) pool.wait(int32_t(i));
  }
  // Taken in order, so that the stop names the earliest flawed pair, whichever thread came upon
  // one first.
  for (size_t k = 0; k < pairs.size(); k++) {
    if (!flawed[k]) continue;
    const pair_files& f = pairs[k];
    // Whether the entry is a series' is known from the series.
    const series_file rw = read_series(f.rw, shown_name(f.rw), nullptr, nullptr, true);
    const offsets_read got = offsets_by_position(s, rw, f.offsets, nullptr);
    // The first look went by the offset file alone; with the series known, the flag may turn out
    // not to count.
    if (!got.flaw.found()) continue;
    // The first pair will end the run with this message itself, so the later ones need no look.
    if (k == 0) return;
    fio::stop(" File " + flaw_message(f.offsets, got.flaw), 1);
  }
}

void process_pair(const options& o, const pair_files& f, pair_outcome& out, const pair_threads& t) {
  batch_front front(o, f, out, t);
  pair_spec spec;
  spec.rw_path = f.rw;
  spec.rw_name = shown_name(f.rw);
  spec.result_path = f.result;
  spec.layout = o.layout;
  spec.rows = t.rows;
  spec.named_stops = true;
  const pair_data p = run_pair(spec, front);
  // Reached only when run_pair came through: after a stop these fields keep their defaults, beside
  // the warnings already filed.
  out.summary = summary_of(p);
  out.report.series = p.rw.count();
  out.report.first = p.rw.first;
  out.report.last = p.rw.last;
}
