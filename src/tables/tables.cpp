#include "tables/tables.h"

#include <new>

void init_tables(tables& t) {
  new (&t) tables();  // numbers zero, texts blank
  for (auto& q : t.file_means)
    for (auto& k : q)
      for (auto& y : k) y = 0.0f;
  t.all_first_year = 99999;
  t.all_last_year = -99999;
}

void reset_pair(tables& t, int32_t k) {
  t.file_first_year(k) = 9999;
  t.file_last_year(k) = -9999;
  for (int32_t y = 1; y <= max_year; y++) {
    t.year_sum_rw(y) = t.year_sum_ba(y) = t.year_sum_bai(y) = 0.0f;
    t.year_count_rw(y) = t.year_count_ba(y) = t.year_count_bai(y) = 0;
    t.year_mean_rw(y) = t.year_mean_ba(y) = t.year_mean_bai(y) = 0.0f;
  }
  for (int32_t i = 1; i <= max_series; i++)
    for (int32_t y = 1; y <= max_year; y++)
      t.rw_table(i, y) = t.ba_table(i, y) = t.bai_table(i, y) = 0.0f;
  t.trrw_mode.set("MR");
  t.series_count = 1;
}
