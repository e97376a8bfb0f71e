#include "run/workers.h"

#include <algorithm>
#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "output/rows.h"
#include "run/report.h"

namespace {

struct worker {
  bool under_way = false;  // posted to its thread of the pool, not yet waited for
  int32_t k = 0;
  pair_outcome out;
  fio::held_group files;
  bool failed = false;
  fio::run_end end{0, ""};  // how the pair's run ended when it did not end well
};

// One pair on a thread of its own (or on the caller's): its channels are the
// thread's, its console goes nowhere, and every file it writes waits for the
// caller's commit.
void work(worker& w, const options& o, const pair_files& f, const pair_threads& threads) {
  static fio::null_sink nowhere;
  fio::attach_console(nullptr, &nowhere);
  fio::hold_outputs(true);
  try {
    // The pair's own channels: a pair that ends badly takes its files with them.
    fio::run_channels channels;
    process_pair(o, f, w.out, threads);
    // Closed, held, ready for the commit.
    fio::close_open();
    w.files = fio::take_held();
  } catch (const fio::run_end& e) {
    w.failed = true;
    w.end = e;
    w.files = fio::held_group{};
  }
  fio::hold_outputs(false);
}

}  // namespace

int32_t worker_count(const options& o) {
  // The drawing processes are forked while the process has no other
  // thread: with plots the pairs come one after the other.
  if (!o.plots_dir.empty()) return 1;
  if (o.jobs > 0) return o.jobs;
  // The rule the rows' formatting threads follow too.
  return row_threads();
}

void work_pairs(const options& o, const std::vector<pair_files>& pairs, runtime& rt,
                const pair_done& done) {
  const int32_t n = int32_t(pairs.size());
  const int32_t count = std::min({worker_count(o), n, std::max(rt.pool().size(), 1)});
  row_crew rows(rt.pool());
  std::vector<worker> workers(size_t(count > 0 ? count : 0));
  auto start = [&](int32_t k) {
    worker& w = workers[size_t((k - 1) % count)];
    w.k = k;
    w.out = pair_outcome{};
    w.failed = false;
    // One at a time: on this thread, when it comes to be handled.
    if (count == 1) return;
    const pair_files& f = pairs[size_t(k - 1)];
    w.under_way = true;
    rt.pool().post((k - 1) % count, [&w, &o, &f] { work(w, o, f, {}); });
  };
  auto join = [&](int32_t slot) {
    worker& w = workers[size_t(slot)];
    if (w.under_way) rt.pool().wait(slot);
    w.under_way = false;
  };
  // The run's end, met here or in a worker, waits for the pairs under way:
  // their held files are then dropped, and no thread runs on while the
  // process ends.
  auto finish = [&](fio::run_end end) {  // a copy: the workers go first
    for (int32_t slot = 0; slot < count; slot++) join(slot);
    workers.clear();
    fio::end_run(end.status, end.text);
  };
  for (int32_t k = 1; k <= count; k++) start(k);
  for (int32_t k = 1; k <= n; k++) {
    worker& w = workers[size_t((k - 1) % count)];
    if (count == 1)
      work(w, o, pairs[size_t(k - 1)], {&rows, &rt});
    else
      join((k - 1) % count);
    try {
      for (const std::string& line : w.out.report.warnings) warn(line);
      if (w.failed) finish(w.end);
      fio::commit_held(w.files);
      done(k, w.out);
    } catch (const fio::run_end& e) {
      finish(e);
    }
    if (k + count <= n) start(k + count);
  }
}
