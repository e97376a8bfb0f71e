// The threads of a run, every one of them: made once, in main, and handed
// to whatever works pairs, formats rows or forks.
#pragma once
#include <cstdint>

#include "files/signals.h"
#include "threads/fork_guard.h"
#include "threads/pool.h"

class runtime final : public fork_guard {
 public:
  // workers: threads of the pool, for pairs and rows.
  explicit runtime(int32_t workers) : pool_(workers) {}
  thread_pool& pool() { return pool_; }
  // Called by the thread that posts to the pool; a job under way is
  // finished first.
  void alone() override {
    pool_.stop();
    signals_.stop();
  }
  void together() override {
    signals_.start();
    pool_.start();
  }

 private:
  fio::signal_taker signals_;  // first: the signals are blocked before any thread starts
  thread_pool pool_;
};
