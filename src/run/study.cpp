#include "run/study.h"

#include "compute/basal_area.h"
#include "compute/outer.h"
#include "fmt/channel.h"
#include "fmt/fail.h"
#include "input/foreign.h"
#include "input/offsets_match.h"
#include "input/offsets_table.h"
#include "input/series.h"
#include "input/trrw.h"
#include "output/csv.h"
#include "output/csv_lines.h"
#include "output/measured_text.h"
#include "output/trees_csv.h"
#include "output/wide_csv.h"
#include "tables/channels.h"

namespace {

offset_method method_of_kind(int32_t kind) {
  switch (kind) {
    case diameter_kind:
      return offset_method::diameter;
    case distance_kind:
      return offset_method::distance;
    case bakker_kind:
      return offset_method::bakker;
    default:
      return offset_method::pith;
  }
}

int32_t kind_of_method(offset_method m) {
  switch (m) {
    case offset_method::diameter:
      return diameter_kind;
    case offset_method::distance:
      return distance_kind;
    case offset_method::bakker:
      return bakker_kind;
    case offset_method::pith:
      break;
  }
  return pith_kind;
}

std::string series_named(int32_t i, const std::string& id) {
  return "series " + std::to_string(i) + (id.empty() ? "" : ", " + id);
}

}  // namespace

void read_pair_series(run_tables& r, pair_tables& p, int32_t k, const pair_files& f) {
  fmt::open_in(ch::rw, f.rw);
  const std::string kind = foreign_kind(*fmt::in_channel(ch::rw));
  fmt::close(ch::rw);
  if (!kind.empty())
    fmt::stop(" File " + f.rw + ": " + kind + ", in no layout lorvak reads (decade, Heidelberg, "
              "compact or CSV ring widths)", 1);
  name_trrw_stops(f.rw);
  read_series(r, p, k, f.rw);
  name_trrw_stops("");
}

void match_table_offsets(run_tables& r, pair_tables& p, std::vector<pair_files>& pairs,
                         const options& o) {
  try {
    fmt::open_in(ch::offsets, o.offsets_table);
    const offsets_table t = read_offsets_table(o.offsets_table, *fmt::in_channel(ch::offsets));
    fmt::close(ch::offsets);
    std::vector<rw_file_series> files;
    for (int32_t k = 1; k <= int32_t(pairs.size()); k++) {
      read_pair_series(r, p, k, pairs[size_t(k - 1)]);
      rw_file_series& s = files.emplace_back();
      s.name = pairs[size_t(k - 1)].rw;
      for (int32_t i = 1; i <= p.series_count; i++) s.ids.emplace_back(p.series_id(i).trim());
    }
    std::optional<offset_method> forced;
    if (!o.method.empty()) forced = method_named(o.method);
    std::vector<std::vector<series_offsets>> got = match_offsets(t, files, forced);
    for (size_t k = 0; k < pairs.size(); k++) pairs[k].table_offsets = std::move(got[k]);
  } catch (const table_fault& e) {
    fmt::stop(fault_line(e), 1);
  }
}

void apply_table_offsets(pair_tables& p, const pair_files& f) {
  if (size_t(p.series_count) != f.table_offsets.size())
    fmt::stop(" File " + f.rw + ": changed while the run read it", 1);
  for (int32_t i = 1; i <= p.series_count; i++) {
    const series_offsets& s = f.table_offsets[size_t(i - 1)];
    p.series_kind(i) = kind_of_method(s.method);
    p.pith_estimates(i) = s.pith_rings.value_or(0);
    p.distances(i) = s.distance_mm.value_or(0.0f);
    p.diameters(i) = s.diameter_cm.value_or(0.0f);
    p.bark(i) = s.bark_cm;
    // Bakker's method without a distance: the missing rings fill it, as wide
    // as the first measured ones, as a pith estimate's do.
    if (s.method == offset_method::bakker && !s.distance_mm) {
      p.distances(i) = estimated_inner(p, i);
      p.pith_estimates(i) = 0;
    }
  }
}

std::vector<core_result> core_results(const run_tables& r, const pair_tables& p,
                                      const pair_files& f, const options& o) {
  std::vector<core_result> out;
  const std::optional<stc_mask> stc = o.stc.empty() ? std::nullopt : stc_named(o.stc);
  for (int32_t i = 1; i <= p.series_count; i++) {
    core_result& c = out.emplace_back();
    c.id = std::string(p.series_id(i).trim());
    c.first = p.series_first_year(i);
    c.method = method_of_kind(kind_of(r, p, i));
    if (stc)
      c.tree = tree_of(c.id, *stc);
    else if (size_t(i) <= f.table_offsets.size())
      c.tree = f.table_offsets[size_t(i - 1)].tree;
    for (int32_t y = c.first; y <= p.series_last_year(i); y++) {
      c.rw_mm.push_back(p.rw_table(i, y));
      c.radius_cm.push_back(p.radius_table(i, y));
      c.ba_cm2.push_back(basal_area(p.radius_table(i, y)));
      c.bai_cm2.push_back(p.bai_table(i, y));
    }
    c.decimals = measured_decimals(c.rw_mm);
  }
  return out;
}

bool has_trees(const options& o, const std::vector<pair_files>& pairs) {
  if (!o.stc.empty()) return true;
  for (const pair_files& f : pairs)
    for (const series_offsets& s : f.table_offsets)
      if (!s.tree.empty()) return true;
  return false;
}

void study_csv(const std::vector<core_result>& cores, const pair_files& f, bool trees,
               int32_t first, int32_t last, pair_report& rep) {
  channel_lines rows(ch::csv, f.result + ".csv");
  series_csv(rows, f.rw, cores);
  rows.close();
  channel_lines wide(ch::csv, f.result + "_wide.csv");
  wide_csv(wide, series_columns(cores));
  wide.close();
  if (!trees) return;
  rep.trees = tree_means_of(cores);
  rep.over = over_trees_of(rep.trees, first, last);
  // NAME_BAI -> NAME_trees_wide.csv
  const std::string stem = f.result.substr(0, f.result.size() - 4);
  channel_lines tw(ch::csv, stem + "_trees_wide.csv");
  wide_csv(tw, tree_columns(rep.trees));
  tw.close();
}

void study_notes(const run_tables& r, const pair_tables& p, const std::vector<core_result>& cores,
                 const pair_files& f, std::vector<note>& out) {
  for (int32_t i = 1; i <= int32_t(cores.size()); i++) {
    const core_result& c = cores[size_t(i - 1)];
    const int32_t rings = int32_t(c.rw_mm.size());
    const int32_t kind = kind_of(r, p, i);
    // Where the missing rings are taken as wide as the first measured ones,
    // there are only so many of those.
    const bool estimated = kind == pith_kind ||
                           (kind == bakker_kind && size_t(i) <= f.table_offsets.size() &&
                            !f.table_offsets[size_t(i - 1)].distance_mm);
    const int32_t missing = size_t(i) <= f.table_offsets.size()
                                ? f.table_offsets[size_t(i - 1)].pith_rings.value_or(0)
                                : p.pith_estimates(i);
    if (estimated && rings > 0 && missing > rings)
      out.push_back({f.offsets, "more rings missing to the pith than measured",
                     f.offsets + ", " + series_named(i, c.id) + ": " + std::to_string(missing) +
                         " rings missing to the pith, more than its " + std::to_string(rings) +
                         " measured rings: the part inside them is taken as wide as those " +
                         std::to_string(rings)});
    int32_t negative = 0, year = 0;
    for (size_t j = 1; j < c.bai_cm2.size(); j++)
      if (c.bai_cm2[j] < 0.0f && negative++ == 0) year = c.first + int32_t(j);
    if (negative > 0)
      out.push_back({f.rw, "increments turning negative",
                     f.rw + ", " + series_named(i, c.id) + ": the increment is negative in " +
                         (negative == 1 ? std::to_string(year)
                                        : std::to_string(negative) + " years, the first " +
                                              std::to_string(year))});
  }
}

void trees_file(const std::string& path, const std::vector<pair_files>& pairs,
                const std::vector<std::vector<tree_means>>& trees) {
  std::vector<file_trees> files;
  for (size_t k = 0; k < pairs.size() && k < trees.size(); k++) files.push_back({pairs[k].rw, trees[k]});
  channel_lines out(ch::csv, path, fmt::held);
  trees_csv(out, files);
  out.close();
}
