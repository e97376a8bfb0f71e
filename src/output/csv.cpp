#include "output/csv.h"

#include "compute/basal_area.h"
#include "fmt/channel.h"
#include "fmt/io.h"
#include "output/csv_text.h"
#include "output/whole_chars.h"
#include "tables/channels.h"

namespace {

void put(const std::string& line) {
  fmt::write(ch::csv, fmt::fixed<"(a)">(), {fmt::txt(line.data(), int32_t(line.size()))});
}

}  // namespace

void series_csv(const std::string& path, const std::string& file, const pair_tables& p) {
  fmt::open_out(ch::csv, path);
  put("file,series,year,ring_width_mm,radius_cm,basal_area_cm2,bai_cm2");
  std::string line;
  for (int32_t i = 1; i <= p.series_count; i++) {
    // A cut is where the 8 bytes end: a piece followed by blanks is the input's.
    const std::string_view id = p.series_id(i).trim();
    const std::string_view series = id.size() == size_t(id8::size) ? without_cut_character(id) : id;
    for (int32_t y = p.series_first_year(i); y <= p.series_last_year(i); y++) {
      line.clear();
      csv_text(line, file);
      line += ',';
      csv_text(line, series);
      line += ',';
      csv_number(line, y);
      line += ',';
      csv_number(line, p.rw_table(i, y));
      line += ',';
      csv_number(line, p.radius_table(i, y));
      line += ',';
      csv_number(line, basal_area(p.radius_table(i, y)));
      line += ',';
      // A series' first increment is not measured.
      if (y > p.series_first_year(i)) csv_number(line, p.bai_table(i, y));
      put(line);
    }
  }
  fmt::close(ch::csv);
}

void means_csv(const std::string& path, const std::vector<export_pair_row>& pairs) {
  // Replaced together with the summary files it stands beside.
  fmt::open_out(ch::csv, path, fmt::held);
  put("file,year,series,mean_ring_width_mm,mean_basal_area_cm2,mean_bai_cm2,bai_series");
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
      csv_number(line, m.bai_count(y));
      put(line);
    }
  }
  fmt::close(ch::csv);
}
