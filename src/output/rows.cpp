#include "output/rows.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "model/channels.h"

namespace {

// Rows a thread formats in a round: two rounds of blocks stay within a few
// megabytes, and the threads are not woken too often.
constexpr int32_t block = 128;

// A row's cells: ring width, basal area and increment of every series.
void cells_of(const pair_data& p, int32_t y, float* cells) {
  for (size_t i = 0; i < p.rw.all.size(); i++, cells += 3) {
    const series& s = p.rw.all[i];
    if (!s.holds(y)) {
      cells[0] = cells[1] = cells[2] = 0.0f;
      continue;
    }
    const size_t j = size_t(y - s.first);
    const series_result& r = p.result.series[i];
    cells[0] = s.widths[j];
    cells[1] = r.ba[j];
    cells[2] = r.bai[j];
  }
}

void put_row(fio::sink* to, const fio::program& row, int32_t y, const float* cells, int32_t n) {
  const fio::item list[2] = {fio::it(y), fio::run(cells, 3 * n)};
  if (to)
    fio::write_to(*to, ch::result, row, {list, 2});
  else
    fio::write(ch::result, row, {list, 2});
}

// Where the threads of a round meet: each arrival waits until all have
// arrived. (A mutex and a condition wake the waiters at once; the standard
// barrier of this library may sleep for milliseconds.)
struct meeting {
  std::mutex m;
  std::condition_variable cv;
  int32_t count, arrived = 0;
  uint64_t phase = 0;
  explicit meeting(int32_t n) : count(n) {}
  void arrive_and_wait() {
    std::unique_lock<std::mutex> lock(m);
    const uint64_t mine = phase;
    if (++arrived == count) {
      arrived = 0;
      phase++;
      cv.notify_all();
      return;
    }
    cv.wait(lock, [&] { return phase != mine; });
  }
};

}  // namespace

int32_t row_threads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : int32_t(std::min(cores, 4u));
}

void column_rows(const pair_data& p, int32_t first, int32_t last, const fio::program& row,
                 row_crew* crew) {
  const int32_t n = p.rw.count(), rows = last - first + 1;
  int32_t threads = crew ? std::min(crew->pool.size(), row_threads()) : 1;
  if (threads <= 1 || rows < 2 * block) {
    std::vector<float> cells(size_t(3 * n) + 1);
    for (int32_t y = first; y <= last; y++) {
      cells_of(p, y, cells.data());
      put_row(nullptr, row, y, cells.data(), n);
    }
    return;
  }
  // Round r's blocks are formatted into one set of parts while this thread
  // writes round r - 1's from the other set, in year order.
  fio::sink* out = fio::out_channel(ch::result);
  const int32_t per_round = threads * block;
  const int32_t rounds = (rows + per_round - 1) / per_round;
  std::vector<row_block>& parts = crew->blocks;
  if (parts.size() < size_t(2 * threads)) parts.resize(size_t(2 * threads));
  // Room for a block of the widest rows at once, so that no part grows by
  // doubling past what it holds.
  for (row_block& q : parts) q.text.text.reserve(size_t(block) * size_t(6 + 33 * n));
  meeting done(threads + 1);
  auto format = [&](int32_t t) {
    std::vector<float> cells(size_t(3 * n) + 1);
    for (int32_t round = 0; round < rounds; round++) {
      fio::memory_sink& to = parts[size_t((round % 2) * threads + t)].text;
      to.text.clear();
      const int32_t from = first + round * per_round + t * block;
      const int32_t upto = std::min(from + block - 1, last);
      for (int32_t y = from; y <= upto; y++) {
        cells_of(p, y, cells.data());
        put_row(&to, row, y, cells.data(), n);
      }
      done.arrive_and_wait();
    }
  };
  for (int32_t t = 0; t < threads; t++) crew->pool.post(t, [&format, t] { format(t); });
  int err = 0;
  auto write_round = [&](int32_t round) {
    for (int32_t t = 0; t < threads; t++) {
      const std::string& s = parts[size_t((round % 2) * threads + t)].text.text;
      // Whole records, each with its line end: the last one's comes from put.
      if (err || s.empty()) continue;
      if (!out->put(s.data(), int32_t(s.size() - 1), true)) err = out->os_error();
    }
  };
  for (int32_t round = 0; round < rounds; round++) {
    done.arrive_and_wait();
    // The threads go on with round + 1 into the other set meanwhile; they
    // come back to this set only after the next arrival.
    write_round(round);
  }
  for (int32_t t = 0; t < threads; t++) crew->pool.wait(t);
  if (err) fio::fail_os(err, "WRITE", ch::result);
}
