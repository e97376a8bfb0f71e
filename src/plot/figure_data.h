// What the figures of one ring-width file draw, as plain values: each
// series' yearly values over its own years, the file's yearly means with
// their sample depth, and further mean lines of the increment a computation
// may add.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct figure_series {
  std::string id;          // the identifier, without trailing blanks
  int32_t first = 0;       // the year of the first value
  std::vector<float> rw;   // ring width, mm
  std::vector<float> ba;   // basal area, dm2
  std::vector<float> bai;  // basal area increment, cm2 (the first year has none measured)
};

// One more mean of the increments (a robust mean, the mean of tree means):
// drawn beside the plain mean in the overview.
struct figure_mean_line {
  std::string name;        // its legend text
  int32_t first = 0;
  std::vector<float> bai;  // cm2
};

struct figure_means {
  int32_t first = 0;               // the year of the first value
  std::vector<float> rw, ba, bai;  // as the summary files hold them
  std::vector<int32_t> depth;      // series with a ring in the year
  // The mean of the measured increments only (a series' first year has
  // none), as means.csv holds it, and how many went into it: what the
  // overview draws. Empty when not given; then the overview draws bai.
  std::vector<float> bai_measured;
  std::vector<int32_t> bai_measured_n;
};

struct figure_data {
  std::string file;  // the ring-width file's name as the run names it
  std::vector<figure_series> series;
  figure_means means;
  std::vector<figure_mean_line> more_means;
};
