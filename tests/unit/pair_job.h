// A run's and a pair's tables side by side, as the run flow holds them, with
// series placed as the series loop stores them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compute/basal.h"
#include "tables/tables.h"

struct job : run_tables, pair_tables {};

// A fresh run with pair k reset, ready for series.
inline std::unique_ptr<job> run_with_pair(int32_t k, int32_t kind) {
  auto t = std::make_unique<job>();
  init_run(*t);
  init_pair(*t);
  t->offset_kind = kind;
  reset_pair(*t, *t, k);
  t->series_count = 0;
  return t;
}

// A series as the series loop stores it, widening the pair's span.
inline int32_t add_series(job& t, int32_t k, int32_t first, const std::vector<float>& widths) {
  int32_t n = ++t.series_count;
  t.series_id(n).set("S" + std::to_string(n));
  t.series_first_year(n) = first;
  t.series_ring_count(n) = int32_t(widths.size());
  t.series_last_year(n) = first + int32_t(widths.size()) - 1;
  for (size_t j = 0; j < widths.size(); j++) t.rw_table(n, first + int32_t(j)) = widths[j];
  if (t.file_first_year(k) >= first) t.file_first_year(k) = first;
  if (t.file_last_year(k) <= t.series_last_year(n)) t.file_last_year(k) = t.series_last_year(n);
  return n;
}

// The computation of pair k, then its means filed for the summary files.
inline void compute(job& t, int32_t k) {
  basal(t, t, k);
  file_pair(t, t, k);
}
