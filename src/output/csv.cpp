#include "output/csv.h"

#include "fmt/channel.h"
#include "output/csv_text.h"
#include "output/measured_text.h"
#include "tables/channels.h"

void series_csv(line_sink& out, const std::string& file, const std::vector<core_result>& cores) {
  out.put("file,series,method,tree,year,ring_width_mm,radius_cm,basal_area_cm2,bai_cm2");
  std::string line;
  for (const core_result& c : cores) {
    for (size_t j = 0; j < c.rw_mm.size(); j++) {
      line.clear();
      csv_text(line, file);
      line += ',';
      csv_text(line, c.id);
      line += ',';
      csv_text(line, method_name(c.method));
      line += ',';
      csv_text(line, c.tree);
      line += ',';
      csv_number(line, c.first + int32_t(j));
      line += ',';
      measured_text(line, c.rw_mm[j], c.decimals);
      line += ',';
      csv_number(line, c.radius_cm[j]);
      line += ',';
      csv_number(line, c.ba_cm2[j]);
      line += ',';
      // A series' first increment is not measured.
      if (j > 0) csv_number(line, c.bai_cm2[j]);
      out.put(line);
    }
  }
}

void means_csv(const std::string& path, const std::vector<export_pair_row>& pairs, bool trees) {
  // Replaced together with the summary files it stands beside.
  channel_lines out(ch::csv, path, fmt::held);
  out.put(std::string("file,year,sample_depth,mean_ring_width_mm,mean_basal_area_cm2,mean_bai_cm2,"
                      "biweight_bai_cm2,bai_series") +
          (trees ? ",trees,tree_mean_bai_cm2,bai_trees" : ""));
  std::string line;
  for (const export_pair_row& pr : pairs) {
    const export_means& m = *pr.m;
    for (int32_t y = m.first_year; y <= m.last_year; y++) {
      line.clear();
      csv_text(line, pr.file);
      line += ',';
      csv_number(line, y);
      line += ',';
      csv_number(line, m.depth(y));
      line += ',';
      if (m.depth(y) > 0) {
        csv_number(line, m.rw(y));
        line += ',';
        csv_number(line, m.ba(y));
      } else {
        line += ',';
      }
      line += ',';
      if (m.bai_count(y) > 0) csv_number(line, m.bai(y));
      line += ',';
      if (m.bai_count(y) > 0) csv_number(line, m.bai_biweight(y));
      line += ',';
      csv_number(line, m.bai_count(y));
      if (trees) {
        const over_trees* t = pr.trees;
        const int64_t j = t ? int64_t(y) - t->first : -1;
        const bool in = t && j >= 0 && j < int64_t(t->trees.size());
        line += ',';
        csv_number(line, in ? t->trees[size_t(j)] : 0);
        line += ',';
        if (in && t->bai_trees[size_t(j)] > 0) csv_number(line, t->bai_cm2[size_t(j)]);
        line += ',';
        csv_number(line, in ? t->bai_trees[size_t(j)] : 0);
      }
      out.put(line);
    }
  }
  out.close();
}
