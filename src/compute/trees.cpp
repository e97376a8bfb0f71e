#include "compute/trees.h"

#include "input/lines.h"

std::optional<stc_mask> stc_named(std::string_view text) {
  int32_t v[3];
  size_t at = 0;
  for (int32_t k = 0; k < 3; k++) {
    const size_t comma = k < 2 ? text.find(',', at) : text.size();
    if (comma == text.npos) return std::nullopt;
    int64_t n;
    if (!whole(text.substr(at, comma - at), n) || n < 0 || n > 8) return std::nullopt;
    v[k] = int32_t(n);
    at = comma + 1;
  }
  if (v[0] + v[1] < 1 || v[0] + v[1] + v[2] > 8) return std::nullopt;
  return stc_mask{v[0], v[1], v[2]};
}

std::string tree_of(std::string_view id, stc_mask m) {
  return std::string(id.substr(0, std::min(id.size(), size_t(m.site + m.tree))));
}

std::vector<tree_means> tree_means_of(const std::vector<core_result>& cores) {
  std::vector<tree_means> trees;
  std::vector<std::vector<const core_result*>> members;
  for (const core_result& c : cores) {
    if (c.rw_mm.empty()) continue;
    const std::string name = c.tree.empty() ? c.id : c.tree;
    size_t t = 0;
    while (t < trees.size() && trees[t].name != name) t++;
    if (t == trees.size()) {
      trees.push_back({name, c.first, {}, {}, {}, {}, {}});
      members.emplace_back();
    }
    members[t].push_back(&c);
  }
  for (size_t t = 0; t < trees.size(); t++) {
    tree_means& m = trees[t];
    int32_t first = members[t][0]->first, last = members[t][0]->last();
    for (const core_result* c : members[t]) {
      first = std::min(first, c->first);
      last = std::max(last, c->last());
    }
    const size_t n = size_t(last - first + 1);
    m.first = first;
    m.cores.assign(n, 0);
    m.bai_cores.assign(n, 0);
    m.radius_cm.assign(n, 0.0f);
    m.ba_cm2.assign(n, 0.0f);
    m.bai_cm2.assign(n, 0.0f);
    for (const core_result* c : members[t])
      for (size_t j = 0; j < c->rw_mm.size(); j++) {
        const size_t y = size_t(c->first - first) + j;
        m.cores[y]++;
        m.radius_cm[y] = m.radius_cm[y] + c->radius_cm[j];
        m.ba_cm2[y] = m.ba_cm2[y] + c->ba_cm2[j];
        if (j == 0) continue;
        m.bai_cores[y]++;
        m.bai_cm2[y] = m.bai_cm2[y] + c->bai_cm2[j];
      }
    for (size_t y = 0; y < n; y++) {
      if (m.cores[y] > 0) {
        m.radius_cm[y] = m.radius_cm[y] / float(m.cores[y]);
        m.ba_cm2[y] = m.ba_cm2[y] / float(m.cores[y]);
      }
      if (m.bai_cores[y] > 0) m.bai_cm2[y] = m.bai_cm2[y] / float(m.bai_cores[y]);
    }
  }
  return trees;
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
