// What the summary files need of every pair of a run, in pair order: the
// pair's name, its span and its three yearly means. Held in memory while
// they are few; past a bound, in a scratch file of the system's temporary
// directory that has no name (nothing of it outlives the process), so that
// a run of any number of pairs keeps no more than the bound in memory.
#pragma once
#include <cstdint>
#include <vector>
#include "files/scratch.h"
#include "model/summary.h"

class summary_store {
 public:
  explicit summary_store(size_t memory_bound = size_t(16) << 20);
  ~summary_store();
  summary_store(const summary_store&) = delete;
  summary_store& operator=(const summary_store&) = delete;

  void add(const pair_summary& p);

  int32_t count() const { return int32_t(pairs_.size()); }
  const name30& name(int32_t k) const { return pairs_[size_t(k)].name; }
  // The years from the first of any pair with series to the last; first >
  // last when there is none.
  int32_t first() const { return first_; }
  int32_t last() const { return last_; }

  // Pair k's means in years from..to (within its span, from <= to), three a
  // year (basal area, increment, ring width), into out.
  void fetch(int32_t k, int32_t from, int32_t to, float* out) const;
  // Pair k's span; first > last when it has none.
  int32_t first_of(int32_t k) const { return pairs_[size_t(k)].first; }
  int32_t last_of(int32_t k) const { return pairs_[size_t(k)].last; }

 private:
  struct kept {
    name30 name;
    int32_t first, last;
    std::vector<float> means;  // three a year while in memory
    int64_t at = -1;           // where they begin in the scratch file, once there
  };
  void spill();
  void write_out(kept& p);
  std::vector<kept> pairs_;
  int32_t first_ = 99999, last_ = -99999;
  size_t held_ = 0, bound_;
  fio::scratch_file scratch_;
};
