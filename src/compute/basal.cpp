#include "compute/basal.h"

#include "compute/bakker.h"
#include "compute/basal_area.h"
#include "compute/outer.h"

namespace {

// From the bark inwards: each year's radius is the next year's less that
// year's ring.
void inward_areas(const series& s, float r, series_result& out) {
  const size_t n = s.widths.size();
  out.ba[n - 1] = basal_area(r);
  out.radius[n - 1] = r;
  for (size_t j = n - 1; j-- > 0;) {
    r = r - s.widths[j + 1] / 10.0f;
    out.radius[j] = r;
    out.ba[j] = basal_area(r);
  }
}

// The sums and counts behind the yearly means, over the pair's span.
struct year_sums {
  std::vector<float> rw, ba, bai;
  std::vector<int32_t> rw_n, ba_n, bai_n;
  explicit year_sums(size_t n) : rw(n), ba(n), bai(n), rw_n(n), ba_n(n), bai_n(n) {}
};

series_result one_series(const series& s, const offset& o, int32_t first, year_sums& sums) {
  series_result out;
  const float r = outer_radius(s, o);
  const size_t n = s.widths.size();
  // A series without values has no basal area and adds nothing.
  if (n == 0) return out;
  out.radius.resize(n);
  out.ba.resize(n);
  out.bai.assign(n, 0.0f);
  if (o.method == offset_method::bakker)
    proportional_areas(s, o, r, out);
  else
    inward_areas(s, r, out);
  // Increments from the areas before their division by 100.
  for (size_t j = n - 1; j > 0; j--) out.bai[j] = out.ba[j] - out.ba[j - 1];
  const size_t at = size_t(s.first - first);
  for (size_t j = 0; j < n; j++) {
    out.ba[j] = out.ba[j] / 100.0f;
    const size_t y = at + j;
    sums.rw[y] = sums.rw[y] + s.widths[j];
    sums.rw_n[y] += 1;
    if (out.ba[j] >= 0.0f) {
      sums.ba[y] = sums.ba[y] + out.ba[j];
      sums.ba_n[y] += 1;
    }
    if (out.bai[j] >= 0.0f) {
      sums.bai_n[y] += 1;
      sums.bai[y] = sums.bai[y] + out.bai[j];
    }
  }
  return out;
}

float mean(float sum, int32_t count) { return count == 0 ? 0.0f : sum / float(count); }

}  // namespace

pair_result basal(const series_file& f, const std::vector<offset>& offsets) {
  pair_result out;
  const size_t years = size_t(f.years());
  year_sums sums(years);
  out.series.reserve(f.all.size());
  for (size_t i = 0; i < f.all.size(); i++)
    out.series.push_back(one_series(f.all[i], offsets[i], f.first, sums));
  year_means& m = out.means;
  m.first = f.first;
  m.rw.resize(years);
  m.ba.resize(years);
  m.bai.resize(years);
  for (size_t y = 0; y < years; y++) {
    m.rw[y] = mean(sums.rw[y], sums.rw_n[y]);
    m.ba[y] = mean(sums.ba[y], sums.ba_n[y]);
    m.bai[y] = mean(sums.bai[y], sums.bai_n[y]);
  }
  m.rw_n = std::move(sums.rw_n);
  m.ba_n = std::move(sums.ba_n);
  m.bai_n = std::move(sums.bai_n);
  return out;
}
