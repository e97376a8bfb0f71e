/*
 * Keeps the three yearly means of each pair interleaved by year, in memory until their bytes pass
 * the bound and in a scratch file from then on. The spill moves everything held so far, later
 * pairs follow as they are added, and fetch reads from whichever place holds the pair.
 */
#include "output/summary_store.h"

#include <cstring>

#include "model/channels.h"

summary_store::summary_store(size_t memory_bound) : bound_(memory_bound) {}

summary_store::~summary_store() = default;

void summary_store::add(const pair_summary& p) {
  kept k{p.name, p.first, p.last, {}, -1};
  const int32_t years = p.last >= p.first ? p.last - p.first + 1 : 0;
  k.means.resize(size_t(years) * 3);
  for (int32_t j = 0; j < years; j++) {
    k.means[size_t(3 * j)] = p.means.ba[size_t(j)];
    k.means[size_t(3 * j + 1)] = p.means.bai[size_t(j)];
    k.means[size_t(3 * j + 2)] = p.means.rw[size_t(j)];
  }
  // A pair without series keeps its place in the order but does not widen the common span.
  if (p.any) {
    if (p.first < first_) first_ = p.first;
    if (p.last > last_) last_ = p.last;
  }
  held_ += k.means.size() * sizeof(float);
  pairs_.push_back(std::move(k));
  if (scratch_.is_open())
    write_out(pairs_.back());
  else if (held_ > bound_)
    spill();
}

// After a failed open held_ stays over the bound, so the next add tries again.
void summary_store::spill() {
  // Where no scratch file can be made the means stay in memory.
  if (!scratch_.open()) return;
  for (kept& p : pairs_) write_out(p);
}

void summary_store::write_out(kept& p) {
  const size_t bytes = p.means.size() * sizeof(float);
  p.at = scratch_.append(p.means.data(), bytes, ch::ba);
  held_ -= bytes;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<float>().swap(p.means);
}

void summary_store::fetch(int32_t k, int32_t from, int32_t to, float* out) const {
  const kept& p = pairs_[size_t(k)];
  // With a span from 1900, fetching 1905..1906 skips 15 floats and takes 6.
  const size_t skip = size_t(from - p.first) * 3, count = size_t(to - from + 1) * 3;
  if (p.at < 0) {
    std::memcpy(out, p.means.data() + skip, count * sizeof(float));
    return;
  }
  scratch_.read(p.at + int64_t(skip * sizeof(float)), out, count * sizeof(float), ch::ba);
}
