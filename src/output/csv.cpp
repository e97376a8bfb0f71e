#include "output/csv.h"

#include "compute/basal_area.h"
#include "files/channel.h"
#include "files/io.h"
#include "output/csv_text.h"
#include "model/channels.h"
#include "output/whole_chars.h"

namespace {

void put(const std::string& line) {
  fio::write(ch::csv, fio::fixed<"(a)">(), {fio::txt(line.data(), int32_t(line.size()))});
}

}  // namespace

void series_csv(const std::string& path, const std::string& file, const pair_data& p) {
  fio::open_out(ch::csv, path);
  put("file,series,year,ring_width_mm,radius_cm,basal_area_cm2,bai_cm2");
  std::string line;
  for (size_t i = 0; i < p.rw.all.size(); i++) {
    const series& s = p.rw.all[i];
    const series_result& r = p.result.series[i];
    // A cut is where the 8 bytes end: a piece followed by blanks is the input's.
    const std::string_view id = s.id.trim();
    const std::string_view shown_id = id.size() == size_t(id8::size) ? without_cut_character(id) : id;
    for (int32_t j = 0; j < s.rings(); j++) {
      const int32_t y = s.first + j;
      line.clear();
      csv_text(line, file);
      line += ',';
      csv_text(line, shown_id);
      line += ',';
      csv_number(line, y);
      line += ',';
      csv_number(line, s.widths[size_t(j)]);
      line += ',';
      csv_number(line, r.radius[size_t(j)]);
      line += ',';
      csv_number(line, basal_area(r.radius[size_t(j)]));
      line += ',';
      // A series' first increment is not measured.
      if (j > 0) csv_number(line, r.bai[size_t(j)]);
      put(line);
    }
  }
  fio::close(ch::csv);
}

void means_csv(const std::string& path, const std::vector<export_pair_row>& pairs) {
  // Replaced together with the summary files it stands beside.
  fio::open_out(ch::csv, path, fio::held);
  put("file,year,series,mean_ring_width_mm,mean_basal_area_cm2,mean_bai_cm2,bai_series");
  std::string line;
  for (const export_pair_row& pr : pairs) {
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
        line += ',';
      }
      line += ',';
      if (m.bai_count[j] > 0) csv_number(line, m.bai[j]);
      line += ',';
      csv_number(line, m.bai_count[j]);
      put(line);
    }
  }
  fio::close(ch::csv);
}
