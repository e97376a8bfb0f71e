// A pair built series by series as the readers build it, with its offsets,
// computed, and looked at year by year: 0 where a series has no ring, as the
// Column rows show it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compute/basal.h"
#include "model/pair.h"
#include "model/summary.h"

struct job : pair_data {
  offset_method method = offset_method::pith;
  bool under_bark = false;  // with diameters: a bark thickness beside each

  // A series as the readers file it, widening the pair's span; its number from 1.
  int32_t add_series(int32_t first, const std::vector<float>& widths) {
    series s;
    s.id.set("S" + std::to_string(rw.count() + 1));
    s.first = first;
    s.widths = widths;
    if (rw.first >= first) rw.first = first;
    if (rw.last <= s.last()) rw.last = s.last();
    rw.all.push_back(s);
    offset o;
    o.method = method;
    o.under_bark = under_bark && method == offset_method::diameter;
    offsets.push_back(o);
    return rw.count();
  }
  offset& off(int32_t i) { return offsets[size_t(i - 1)]; }
  const series& ser(int32_t i) const { return rw.all[size_t(i - 1)]; }
  void compute() { result = basal(rw, offsets); }

  float rw_at(int32_t i, int32_t y) const { return ser(i).holds(y) ? ser(i).width(y) : 0.0f; }
  float ba(int32_t i, int32_t y) const { return at(result.series[size_t(i - 1)].ba, i, y); }
  float bai(int32_t i, int32_t y) const { return at(result.series[size_t(i - 1)].bai, i, y); }
  float radius(int32_t i, int32_t y) const { return at(result.series[size_t(i - 1)].radius, i, y); }

  // The pair's yearly means and their counts; 0 outside its span.
  float mean_rw(int32_t y) const { return of(result.means.rw, y); }
  float mean_ba(int32_t y) const { return of(result.means.ba, y); }
  float mean_bai(int32_t y) const { return of(result.means.bai, y); }
  int32_t count_rw(int32_t y) const { return of(result.means.rw_n, y); }
  int32_t count_ba(int32_t y) const { return of(result.means.ba_n, y); }
  int32_t count_bai(int32_t y) const { return of(result.means.bai_n, y); }
  // What the summary files hold of the pair: quantity 1 basal area, 2
  // increment, 3 ring width.
  float filed(int32_t q, int32_t y) const {
    const pair_summary s = summary_of(*this);
    if (y < s.first || y > s.last) return 0.0f;
    return q == 1 ? of(s.means.ba, y) : q == 2 ? of(s.means.bai, y) : of(s.means.rw, y);
  }

 private:
  float at(const std::vector<float>& v, int32_t i, int32_t y) const {
    const series& s = ser(i);
    return s.holds(y) && !v.empty() ? v[size_t(y - s.first)] : 0.0f;
  }
  template <typename T>
  T of(const std::vector<T>& v, int32_t y) const {
    const int32_t j = y - result.means.first;
    return j >= 0 && j < int32_t(v.size()) ? v[size_t(j)] : T(0);
  }
};

// A fresh pair whose offsets are of one method.
inline std::unique_ptr<job> pair_with(offset_method m) {
  auto t = std::make_unique<job>();
  t->method = m;
  t->rw_name.set("test.rwl");
  return t;
}
