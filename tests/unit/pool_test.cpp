// The run's pool: jobs by thread number, every thread with the run's
// signals blocked, and threads that end and start again (for a fork).
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "threads/pool.h"

namespace {

bool run_signals_blocked() {
  sigset_t now;
  pthread_sigmask(SIG_SETMASK, nullptr, &now);
  return sigismember(&now, SIGINT) && sigismember(&now, SIGTERM) && sigismember(&now, SIGHUP);
}

// Every thread's job runs at once with the others' (they meet before any
// ends), in a thread with the three signals blocked, also after a stop and
// a start; the caller's own mask is left as it was.
TEST(thread_pool, threads_run_their_jobs_at_once_with_the_signals_blocked_across_a_restart) {
  ASSERT_FALSE(run_signals_blocked());
  thread_pool pool(3);
  for (int round = 0; round < 3; round++) {
    std::mutex m;
    std::condition_variable cv;
    int arrived = 0;
    std::vector<int> blocked(3, 0), ran(3, 0);
    for (int32_t i = 0; i < pool.size(); i++)
      pool.post(i, [&, i] {
        std::unique_lock<std::mutex> lock(m);
        if (++arrived == 3) cv.notify_all();
        cv.wait(lock, [&] { return arrived == 3; });
        blocked[size_t(i)] = run_signals_blocked();
        ran[size_t(i)]++;
      });
    for (int32_t i = 0; i < pool.size(); i++) pool.wait(i);
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 1})) << round;
    EXPECT_EQ(blocked, (std::vector<int>{1, 1, 1})) << round;
    pool.stop();
    pool.start();
  }
  EXPECT_FALSE(run_signals_blocked());
}

// A job posted just before a stop is done before its thread ends.
TEST(thread_pool, a_stop_lets_the_threads_finish_their_jobs) {
  thread_pool pool(2);
  std::atomic<int> done{0};
  for (int32_t i = 0; i < 2; i++) pool.post(i, [&] { done++; });
  pool.stop();
  EXPECT_EQ(done.load(), 2);
  pool.start();
  pool.post(1, [&] { done++; });
  pool.wait(1);
  EXPECT_EQ(done.load(), 3);
}

}  // namespace
