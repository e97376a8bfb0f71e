/*
 * Groups cores into trees and averages in two stages, cores within a tree and then trees within a
 * span, so a tree of many cores weighs no more in the increment mean than a tree of one. stc_named
 * reads the mask by which tree_of cuts an identifier. tree_means_of takes names ready-made,
 * indexed like rw.all and r.series, and over_trees_of reads its result. Counts are gathered beside
 * the sums, which become means only at the end.
 */
#include "compute/trees.h"

#include <algorithm>

#include "compute/basal_area.h"
#include "input/lines.h"

std::optional<stc_mask> stc_named(std::string_view text) {
  int32_t v[3];
  size_t at = 0;
  for (int32_t k = 0; k < 3; k++) {
    const size_t comma = k < 2 ? text.find(',', at) : text.size();
    if (comma == text.npos) return std::nullopt;
    int64_t n;
    if (!integer_text(text.substr(at, comma - at), n) || n < 0 || n > 8) return std::nullopt;
    v[k] = int32_t(n);
    at = comma + 1;
  }
  if (v[0] + v[1] < 1 || v[0] + v[1] + v[2] > 8) return std::nullopt;
  return stc_mask{v[0], v[1], v[2]};
}

std::string tree_of(std::string_view id, stc_mask m) {
  // With the mask 3,2,1 the identifier P01S001 gives P01S0; one shorter than site and tree
  // together is returned whole.
  return std::string(id.substr(0, std::min(id.size(), size_t(m.site + m.tree))));
}

std::vector<tree_means> tree_means_of(const series_file& rw, const pair_result& r,
                                      const std::vector<std::string>& trees) {
  std::vector<tree_means> out;
  std::vector<std::vector<size_t>> members;  // the series of each tree
  for (size_t i = 0; i < rw.all.size(); i++) {
    const series& s = rw.all[i];
    // Passing over empty series gives every tree at least one ring, so members[t][0] exists below
    // and the span is never empty.
    if (s.widths.empty()) continue;
    const std::string name =
        i < trees.size() && !trees[i].empty() ? trees[i] : std::string(s.id.trim());
    size_t t = 0;
    while (t < out.size() && out[t].name != name) t++;
    if (t == out.size()) {
      out.push_back({name, s.first, {}, {}, {}, {}, {}});
      members.emplace_back();
    }
    members[t].push_back(i);
  }
  for (size_t t = 0; t < out.size(); t++) {
    tree_means& m = out[t];
    int32_t first = rw.all[members[t][0]].first, last = rw.all[members[t][0]].last();
    for (size_t i : members[t]) {
      first = std::min(first, rw.all[i].first);
      last = std::max(last, rw.all[i].last());
    }
    const size_t n = size_t(last - first + 1);
    m.first = first;
    m.cores.assign(n, 0);
    m.bai_cores.assign(n, 0);
    m.radius_cm.assign(n, 0.0f);
    m.ba_cm2.assign(n, 0.0f);
    m.bai_cm2.assign(n, 0.0f);
    for (size_t i : members[t]) {
      const series& s = rw.all[i];
      const series_result& c = r.series[i];
      for (size_t j = 0; j < s.widths.size(); j++) {
        // In a tree with cores from 1850 and 1860, first is 1850 and the later core's ring j = 0
        // lands at y = 10.
        const size_t y = size_t(s.first - first) + j;
        m.cores[y]++;
        m.radius_cm[y] = m.radius_cm[y] + c.radius[j];
        m.ba_cm2[y] = m.ba_cm2[y] + basal_area(c.radius[j]);
        if (j == 0) continue;
        m.bai_cores[y]++;
        m.bai_cm2[y] = m.bai_cm2[y] + c.bai[j];
      }
    }
    for (size_t y = 0; y < n; y++) {
      if (m.cores[y] > 0) {
        m.radius_cm[y] = m.radius_cm[y] / float(m.cores[y]);
        m.ba_cm2[y] = m.ba_cm2[y] / float(m.cores[y]);
      }
      if (m.bai_cores[y] > 0) m.bai_cm2[y] = m.bai_cm2[y] / float(m.bai_cores[y]);
    }
  }
  return out;
}

over_trees over_trees_of(const std::vector<tree_means>& trees, int32_t first, int32_t last) {
  over_trees o;
  o.first = first;
  const size_t n = last < first ? 0 : size_t(last - first + 1);
  o.trees.assign(n, 0);
  o.bai_trees.assign(n, 0);
  o.bai_cm2.assign(n, 0.0f);
  for (const tree_means& t : trees)
    for (size_t j = 0; j < t.cores.size(); j++) {
      // Signed and in 64 bits, so a year before the span shows as negative: a tree from 1850 in a
      // span from 1860 has y = -10 at j = 0 and is skipped until j = 10.
      const int64_t y = int64_t(t.first) + int64_t(j) - first;
      if (y < 0 || y >= int64_t(n)) continue;
      if (t.cores[j] > 0) o.trees[size_t(y)]++;
      if (t.bai_cores[j] == 0) continue;
      o.bai_trees[size_t(y)]++;
      o.bai_cm2[size_t(y)] = o.bai_cm2[size_t(y)] + t.bai_cm2[j];
    }
  for (size_t y = 0; y < n; y++)
    if (o.bai_trees[y] > 0) o.bai_cm2[y] = o.bai_cm2[y] / float(o.bai_trees[y]);
  return o;
}
