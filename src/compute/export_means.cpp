#include "compute/export_means.h"

#include <vector>

#include "compute/basal_area.h"
#include "compute/biweight.h"

void export_pair(const pair_tables& p, int32_t first, int32_t last, export_means& m) {
  m.first_year = first;
  m.last_year = last;
  std::vector<float> increments;
  for (int32_t y = first; y <= last; y++) {
    increments.clear();
    int32_t depth = 0, ba_n = 0, bai_n = 0;
    float rw = 0.0f, ba = 0.0f, bai = 0.0f;
    for (int32_t i = 1; i <= p.series_count; i++) {
      if (y < p.series_first_year(i) || y > p.series_last_year(i)) continue;
      depth++;
      rw = rw + p.rw_table(i, y);
      const float a = basal_area(p.radius_table(i, y));
      if (a >= 0.0f) {
        ba = ba + a;
        ba_n++;
      }
      if (y > p.series_first_year(i) && p.bai_table(i, y) >= 0.0f) {
        bai = bai + p.bai_table(i, y);
        bai_n++;
        increments.push_back(p.bai_table(i, y));
      }
    }
    m.depth(y) = depth;
    m.bai_count(y) = bai_n;
    m.rw(y) = depth == 0 ? 0.0f : rw / float(depth);
    m.ba(y) = ba_n == 0 ? 0.0f : ba / float(ba_n);
    m.bai(y) = bai_n == 0 ? 0.0f : bai / float(bai_n);
    m.bai_biweight(y) = biweight_mean(increments).value_or(0.0f);
  }
}
