// The working tables, by lifetime: those of the whole run, and those of the
// pair of files being processed (reset at the start of every pair).
#pragma once
#include <cstdint>
#include "fmt/text.h"
#include "tables/limits.h"
#include "tables/table.h"

using id8 = fmt::text<8>;
using name30 = fmt::text<30>;
using line80 = fmt::text<80>;

// What an offset file holds for each series. The dialogue offers the first
// two; the others come from the command line.
enum offset_kinds : int32_t {
  pith_kind = 1,      // rings missing to the pith (integer)
  diameter_kind = 2,  // stem diameter, cm
  distance_kind = 3,  // distance from the first measured ring to the pith, mm
  bakker_kind = 4,    // missing rings, distance (mm) and diameter (cm)
};

// How reading a series ended, beyond what the series holds: the file ended
// inside it (its values are dropped), or inside the values of its "#" block,
// or a value of its block did not fit the block's format (the block keeps
// what was read).
enum class series_end : uint8_t { ok, cut_off, block_cut_off, block_bad_value };

// Filled by the dialogue and across all pairs.
struct run_tables {
  int32_t all_first_year;
  int32_t all_last_year;
  float file_means[3][max_files][max_year];  // use mean(q, k, y)
  name30 rw_list_name;
  name30 offset_list_name;
  vec<name30, max_files> rw_file_names;
  vec<name30, max_files> offset_file_names;
  int32_t file_count;
  int32_t offset_kind;  // one of the offset_kinds
  bool offset_bark;     // a bark thickness after each diameter
  bool offset_ids;      // each line names its series after its values
  name30 offset_format;
  int32_t output_layout;  // 1 Column, 2 Decade
  vec<int32_t, max_files> file_first_year;
  vec<int32_t, max_files> file_last_year;

  // file_means(q, k, y): quantity 1 basal area, 2 increment, 3 ring width.
  float& mean(int32_t q, int32_t k, int32_t y) {
    if (q < 1 || q > 3) table_bounds(q, 3);
    if (k < 1 || k > max_files) table_bounds(k, max_files);
    if (y < 1 || y > max_year) table_bounds(y, max_year);
    return file_means[q - 1][k - 1][y - 1];
  }
  float mean(int32_t q, int32_t k, int32_t y) const {
    return const_cast<run_tables&>(*this).mean(q, k, y);
  }
};

// The pair being processed. The per-series entries are not reset between
// pairs: entries beyond series_count keep an earlier pair's contents.
struct pair_tables {
  int32_t series_count;
  vec<id8, max_series> series_id;
  vec<int32_t, max_series> series_first_year;
  vec<int32_t, max_series> series_ring_count;
  vec<int32_t, max_series> series_last_year;
  vec<float, max_series> series_radius;
  vec<int32_t, max_series> pith_estimates;
  vec<float, max_series> diameters;
  vec<float, max_series> bark;       // cm, beside a diameter
  vec<float, max_series> distances;  // mm, first measured ring to the pith
  // The series' own offset kind, from an offsets table; 0: the run's. A
  // series of its own kind takes its bark (0 when none) off a diameter.
  vec<int32_t, max_series> series_kind;
  int32_t offset_count;
  mat<float, max_series, max_year> rw_table;  // (series, year)
  mat<float, max_series, max_year> ba_table;
  mat<float, max_series, max_year> bai_table;
  // Radius at the end of each year (cm); valid in the series' own years only,
  // so not reset between pairs.
  mat<float, max_series, max_year> radius_table;
  vec<float, max_year> year_sum_rw, year_sum_ba, year_sum_bai;
  vec<int32_t, max_year> year_count_rw, year_count_ba, year_count_bai;
  vec<float, max_year> year_mean_rw, year_mean_ba, year_mean_bai;

  // What the readers met and went on from, for runs that report it.
  bool dropped;     // the file ended inside a series, dropped_id, whose values are lost
  id8 dropped_id;
  vec<series_end, max_series> series_ends;  // of the series kept
  vec<bool, max_series> offset_blank;  // the offset value was read from a blank field
  vec<id8, max_series> offset_mark;    // the word after the offset value, if any
};

// Everything zero or blank, then the start-up values.
void init_run(run_tables& r);
void init_pair(pair_tables& p);
// The reset at the start of pair k.
void reset_pair(run_tables& r, pair_tables& p, int32_t k);
// Only 1 and 2 name a kind: the other kind's offsets are cleared once a run.
void clear_offsets(pair_tables& p, int32_t kind);

// One pair's yearly means as the CSV export states them: the sample depth,
// and increment means without each series' unmeasured first year.
struct export_means {
  int32_t first_year = 0, last_year = -1;
  vec<int32_t, max_year> depth;      // series with a ring that year
  vec<int32_t, max_year> bai_count;  // increments in the increment mean
  vec<float, max_year> rw;           // mm
  vec<float, max_year> ba;           // pi r^2, cm^2
  vec<float, max_year> bai;          // cm^2
  vec<float, max_year> bai_biweight; // cm^2, of the same increments
};
