#include "tables/tables.h"

#include <cstring>
#include <new>

void init_run(run_tables& r) {
  new (&r) run_tables();  // numbers zero, texts blank
  for (auto& q : r.file_means)
    for (auto& k : q)
      for (auto& y : k) y = 0.0f;
  r.all_first_year = 99999;
  r.all_last_year = -99999;
}

void init_pair(pair_tables& p) { new (&p) pair_tables(); }

void reset_pair(run_tables& r, pair_tables& p, int32_t k) {
  r.file_first_year(k) = 9999;
  r.file_last_year(k) = -9999;
  for (int32_t y = 1; y <= max_year; y++) {
    p.year_sum_rw(y) = p.year_sum_ba(y) = p.year_sum_bai(y) = 0.0f;
    p.year_count_rw(y) = p.year_count_ba(y) = p.year_count_bai(y) = 0;
    p.year_mean_rw(y) = p.year_mean_ba(y) = p.year_mean_bai(y) = 0.0f;
  }
  // Every series row of every year: the tables are plain arrays of floats,
  // for which all bits zero is 0.0.
  std::memset(p.rw_table.v, 0, sizeof p.rw_table.v);
  std::memset(p.ba_table.v, 0, sizeof p.ba_table.v);
  std::memset(p.bai_table.v, 0, sizeof p.bai_table.v);
  p.series_count = 1;
  p.dropped = false;
  p.dropped_id.set("");
}

void clear_offsets(pair_tables& p, int32_t kind) {
  for (int32_t i = 1; i <= max_series; i++) {
    if (kind == 2) p.pith_estimates(i) = 0;
    if (kind == 1) p.diameters(i) = 0.0f;
  }
}
