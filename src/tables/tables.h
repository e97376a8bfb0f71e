// The working tables of a run: run-wide ones and those of the pair being processed.
#pragma once
#include <cstdint>
#include "fmt/text.h"
#include "tables/limits.h"
#include "tables/table.h"

using id8 = fmt::text<8>;
using name30 = fmt::text<30>;
using line80 = fmt::text<80>;

struct tables {
  // Run-wide.
  int32_t all_first_year;
  int32_t all_last_year;
  float file_means[3][max_files][max_year];  // use mean(q, k, y)
  name30 rw_list_name;
  name30 offset_list_name;
  vec<name30, max_files> rw_file_names;
  vec<name30, max_files> offset_file_names;
  int32_t file_count;
  int32_t offset_kind;
  vec<int32_t, max_series> pith_estimates;
  vec<float, max_series> diameters;
  name30 offset_format;
  int32_t output_layout;
  vec<int32_t, max_files> file_first_year;
  vec<int32_t, max_files> file_last_year;

  // The pair being processed.
  int32_t series_count;
  vec<id8, max_series> series_id;
  vec<int32_t, max_series> series_first_year;
  vec<int32_t, max_series> series_ring_count;
  vec<int32_t, max_series> series_last_year;
  vec<float, max_series> series_radius;
  mat<float, max_series, max_year> rw_table;   // (series, year)
  mat<float, max_series, max_year> ba_table;
  mat<float, max_series, max_year> bai_table;
  vec<float, max_year> year_sum_rw, year_sum_ba, year_sum_bai;
  vec<int32_t, max_year> year_count_rw, year_count_ba, year_count_bai;
  vec<float, max_year> year_mean_rw, year_mean_ba, year_mean_bai;
  int32_t offset_count;

  // Exchange area with trrw.
  fmt::text<2> trrw_mode;
  vec<float, max_year> trrw_values;
  vec<int32_t, max_year> trrw_counts;
  int32_t trrw_state;
  line80 trrw_line;

  // Used by one routine each.
  name30 result_file_name;
  vec<fmt::text<35>, max_series> column_headings;
  name30 row_format;
  int32_t plot_kind;
  int32_t series_index;

  // file_means(q, k, y): quantity 1 basal area, 2 increment, 3 ring width.
  float& mean(int32_t q, int32_t k, int32_t y) {
    if (q < 1 || q > 3) table_bounds(q, 3);
    if (k < 1 || k > max_files) table_bounds(k, max_files);
    if (y < 1 || y > max_year) table_bounds(y, max_year);
    return file_means[q - 1][k - 1][y - 1];
  }
};

// Everything zero or blank, then the start-up values.
void init_tables(tables& t);
// The reset at the start of pair k.
void reset_pair(tables& t, int32_t k);
