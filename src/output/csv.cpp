/*
 * Turns computed pairs into CSV rows. A pair's own table goes out in one call, heading first,
 * while the yearly means take two steps: means_rows puts one pair's rows without a heading, and
 * means_csv later opens the file, writes the heading and replays the spooled rows under it. Both
 * steps need the same trees flag, or the rows and the heading differ in their columns.
 */
#include "output/csv.h"

#include "compute/basal_area.h"
#include "files/channel.h"
#include "input/series_offsets.h"
#include "model/channels.h"
#include "output/csv_text.h"
#include "output/measured_text.h"
#include "output/whole_chars.h"

std::string_view csv_identifier(const id8& id) {
  const std::string_view t = id.trim();
  return t.size() == size_t(id8::size) ? without_cut_character(t) : t;
}

void series_csv(line_sink& out, const std::string& file, const pair_data& p,
                const std::vector<std::string>& trees) {
  out.put("file,series,method,tree,year,ring_width_mm,radius_cm,basal_area_cm2,bai_cm2");
  std::string line;
  for (size_t i = 0; i < p.rw.all.size(); i++) {
    const series& s = p.rw.all[i];
    // Results and offsets are indexed like the series, so both need an entry for each one; trees
    // may be shorter, which leaves the field empty.
    const series_result& r = p.result.series[i];
    const std::string_view id = csv_identifier(s.id);
    const std::string_view method = method_name(p.offsets[i].method);
    const std::string_view tree = i < trees.size() ? std::string_view(trees[i]) : std::string_view();
    // Where the reader does not know the precision, the widths tell it.
    const int32_t decimals = s.decimals > 0 ? s.decimals : measured_decimals(s.widths);
    for (int32_t j = 0; j < s.rings(); j++) {
      const size_t at = size_t(j);
      line.clear();
      csv_text(line, file);
      line += ',';
      csv_text(line, id);
      line += ',';
      csv_text(line, method);
      line += ',';
      csv_text(line, tree);
      line += ',';
      csv_number(line, s.first + j);
      line += ',';
      measured_text(line, s.widths[at], decimals);
      line += ',';
      csv_number(line, r.radius[at]);
      line += ',';
      // r.ba holds pi r^2 / 100, so this column is computed from the radius instead.
      csv_number(line, basal_area(r.radius[at]));
      line += ',';
      // A series' first increment is not measured.
      if (j > 0) csv_number(line, r.bai[at]);
      out.put(line);
    }
  }
}

void means_rows(line_sink& out, const export_pair_row& pr, bool trees) {
  std::string line;
  const export_means& m = *pr.m;
  for (int32_t y = m.first_year; y <= m.last_year; y++) {
    const size_t j = size_t(y - m.first_year);
    line.clear();
    csv_text(line, pr.file);
    line += ',';
    csv_number(line, y);
    line += ',';
    csv_number(line, m.depth[j]);
    line += ',';
    if (m.depth[j] > 0) {
      csv_number(line, m.rw[j]);
      line += ',';
      csv_number(line, m.ba[j]);
    } else {
      // Two empty fields still need the comma between them, or the later columns would shift.
      line += ',';
    }
    line += ',';
    // Increments have a count of their own: a year with rings can still have none, and then both
    // increment means stay blank.
    if (m.bai_count[j] > 0) csv_number(line, m.bai[j]);
    line += ',';
    if (m.bai_count[j] > 0) csv_number(line, m.bai_biweight[j]);
    line += ',';
    csv_number(line, m.bai_count[j]);
    if (trees) {
      const over_trees* t = pr.trees;
      // Taken in 64 bits so that the difference cannot overflow. With t->first 1900, year 1898
      // gives k = -2, which is outside the table: the row gets 0 trees, an empty mean and 0.
      const int64_t k = t ? int64_t(y) - t->first : -1;
      const bool in = t && k >= 0 && k < int64_t(t->trees.size());
      line += ',';
      csv_number(line, in ? t->trees[size_t(k)] : 0);
      line += ',';
      if (in && t->bai_trees[size_t(k)] > 0) csv_number(line, t->bai_cm2[size_t(k)]);
      line += ',';
      csv_number(line, in ? t->bai_trees[size_t(k)] : 0);
    }
    out.put(line);
  }
}

void means_csv(const std::string& path, const spooled_lines& rows, bool trees) {
  // Replaced together with the summary files it stands beside.
  channel_lines out(ch::csv, path, fio::held);
  out.put(std::string("file,year,sample_depth,mean_ring_width_mm,mean_basal_area_cm2,mean_bai_cm2,"
                      "biweight_bai_cm2,bai_series") +
          (trees ? ",trees,tree_mean_bai_cm2,bai_trees" : ""));
  rows.replay(out);
  out.close();
}
