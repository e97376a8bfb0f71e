/*
 * Ties an offsets table to the series of a batch run and writes the CSV files that go with it.
 * table_of reads the table, and match_table_offsets leaves each pair's matched rows in its
 * table_offsets, in series order. table_offsets and series_trees later pick those rows by index,
 * so the matching must come first. A table_fault on the way ends the run with status 1 and one
 * line.
 */
#include "run/study.h"

#include <optional>

#include "compute/outer.h"
#include "compute/trees.h"
#include "files/channel.h"
#include "files/fail.h"
#include "input/offsets_match.h"
#include "input/recorded_in_file.h"
#include "input/recorded_rows.h"
#include "input/rwformat.h"
#include "input/series.h"
#include "model/channels.h"
#include "output/csv.h"
#include "output/csv_lines.h"
#include "output/wide_csv.h"
#include "run/outputs.h"
#include "run/report.h"

offsets_table table_of(const options& o) {
  try {
    fio::open_in(ch::offsets, o.offsets_table);
    offsets_table t = read_offsets_table(o.offsets_table, *fio::in_channel(ch::offsets));
    fio::close(ch::offsets);
    return t;
  } catch (const table_fault& e) {
    // The throw skipped the close above, so the channel is closed here before the run stops.
    fio::close(ch::offsets);
    fio::stop(fault_line(e), 1);
  }
}

// Looks at every row of the table, matched or not, whereas names_trees looks only at rows given to
// a series. With --stc the table does not matter.
bool has_trees(const options& o, const offsets_table& t) {
  if (!o.stc.empty()) return true;
  for (const offsets_row& r : t.rows)
    if (!r.tree.empty()) return true;
  return false;
}

namespace {

// What a ring-width file records beside its series, read as read_series
// reads it (after it: the file is known to be in its layout).
std::vector<recorded_offsets> recorded_of(const std::string& path) {
  fio::open_in_twice(ch::rw, path);
  const rwformat form = sniff(*fio::in_channel(ch::rw));
  // sniff has read into the file to tell its layout; without the rewind the records would be read
  // from where it left off.
  fio::rewind(ch::rw);
  std::vector<recorded_offsets> out;
  rw_fault fault;
  if (!recorded_in_file(form, *fio::in_channel(ch::rw), out, fault)) fio::stop(fault_message(path, fault), 1);
  fio::close(ch::rw);
  return out;
}

}  // namespace

void match_table_offsets(const offsets_table& t, std::vector<pair_files>& pairs, const options& o) {
  std::vector<rw_file_series> files;
  for (const pair_files& f : pairs) {
    const series_file rw = read_series(f.rw, shown_name(f.rw), nullptr, nullptr, true);
    rw_file_series& s = files.emplace_back();
    s.name = f.rw;
    // Trimmed for matching, where stored_ids keeps the blanks. The identifiers must be complete
    // before recorded_rows is given them.
    for (const series& one : rw.all) s.ids.emplace_back(one.id.trim());
    if (o.offsets_from_file) s.recorded = recorded_rows(recorded_of(f.rw), s.ids);
  }
  std::optional<offset_method> forced;
  if (!o.method.empty()) forced = method_named(o.method);
  std::string overridden;
  try {
    std::vector<std::vector<series_offsets>> got = match_offsets(t, files, forced, &overridden);
    // files was filled in the order of pairs, so got[k] belongs to pairs[k].
    for (size_t k = 0; k < pairs.size(); k++) pairs[k].table_offsets = std::move(got[k]);
  } catch (const table_fault& e) {
    fio::stop(fault_line(e), 1);
  }
  if (!overridden.empty())
    warn("the offsets table " + t.name + " gives values that the ring-width files record too (the first: series " +
         overridden + "): the table's are taken");
}

bool names_trees(const std::vector<pair_files>& pairs) {
  for (const pair_files& f : pairs)
    for (const series_offsets& s : f.table_offsets)
      if (!s.tree.empty()) return true;
  return false;
}

std::vector<offset> table_offsets(const series_file& rw, const pair_files& f) {
  // The rows are taken by index below: 12 series against 11 rows would read past the end.
  if (rw.all.size() != f.table_offsets.size())
    fio::stop(" File " + f.rw + ": changed while the run read it", 1);
  std::vector<offset> out;
  out.reserve(rw.all.size());
  for (size_t i = 0; i < rw.all.size(); i++) {
    const series_offsets& t = f.table_offsets[i];
    offset& o = out.emplace_back();
    o.method = t.method;
    // A value the row does not give becomes 0; the method is copied as matched.
    o.pith = t.pith_rings.value_or(0);
    o.distance = t.distance_mm.value_or(0.0f);
    o.diameter = t.diameter_cm.value_or(0.0f);
    // An absent bark is 0: nothing comes off the diameter.
    o.bark = t.bark_cm;
    o.under_bark = t.bark_cm > 0.0f;
    // Bakker's method without a distance: the missing rings fill it, as wide
    // as the first measured ones, as a pith estimate's do.
    if (o.method == offset_method::bakker && !t.distance_mm) {
      // The order matters: estimated_inner needs the ring count, which is then cleared so that the
      // same rings are not given both as a distance and as a count.
      o.distance = estimated_inner(rw.all[i], o.pith);
      o.pith = 0;
    }
  }
  return out;
}

std::vector<std::string> series_trees(const series_file& rw, const pair_files& f, const options& o) {
  std::vector<std::string> out;
  const std::optional<stc_mask> stc = o.stc.empty() ? std::nullopt : stc_named(o.stc);
  // With neither source the result has no entries at all; otherwise it has one for each series,
  // empty where no tree is named.
  if (!stc && f.table_offsets.empty()) return out;
  for (size_t i = 0; i < rw.all.size(); i++) {
    // A mask decides for every series, and the table's trees are then not looked at.
    if (stc)
      out.push_back(tree_of(rw.all[i].id.trim(), *stc));
    else
      out.push_back(i < f.table_offsets.size() ? f.table_offsets[i].tree : std::string());
  }
  return out;
}

namespace {

// write is any callable that takes the open lines; the close follows once it has returned.
void write_csv(const std::string& path, const auto& write) {
  channel_lines out(ch::csv, path);
  write(out);
  out.close();
}

}  // namespace

void study_csv(const pair_data& p, const std::vector<std::string>& trees, const pair_files& f,
               bool with_trees, pair_outcome& out) {
  write_csv(f.result + ".csv", [&](line_sink& s) { series_csv(s, f.rw, p, trees); });
  write_csv(f.result + "_wide.csv", [&](line_sink& s) { wide_csv(s, series_columns(p)); });
  // Without trees the outcome's trees and means are left as they were passed in.
  if (!with_trees) return;
  // Must come first: the means over trees and the wide file's columns are both made from
  // out.trees.
  out.trees = tree_means_of(p.rw, p.result, trees);
  out.over = over_trees_of(out.trees, p.rw.first, p.rw.last);
  write_csv(trees_wide_path(f.result), [&](line_sink& s) { wide_csv(s, tree_columns(out.trees)); });
}

void trees_file(const std::string& path, const spooled_lines& rows) {
  // Opened as held, so the file waits for a commit. The heading goes in before the spooled rows
  // are replayed.
  channel_lines out(ch::csv, path, fio::held);
  trees_heading(out);
  rows.replay(out);
  out.close();
}
