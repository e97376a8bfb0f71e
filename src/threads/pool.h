// Threads kept for the run, each given one job at a time by its number, so
// that no pair and no block of rows pays for starting a thread. Every thread
// starts with SIGINT, SIGTERM and SIGHUP blocked: one thread of its own takes
// them for the run (fmt/signals.h).
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class thread_pool {
 public:
  explicit thread_pool(int32_t n);
  ~thread_pool();
  thread_pool(const thread_pool&) = delete;
  thread_pool& operator=(const thread_pool&) = delete;

  int32_t size() const { return int32_t(seats_.size()); }
  // Thread i runs job, which must not throw. The one thread that posts to
  // the pool waits for a thread's job before posting it another.
  void post(int32_t i, std::function<void()> job);
  void wait(int32_t i);

  // Every thread ended, once its job is done, and started again: a process
  // forks safely only while it has no other thread. By the posting thread.
  void stop();
  void start();

 private:
  struct seat {
    std::mutex m;                // guards job, posted, busy and quit
    std::condition_variable go;  // posted or quit set: the seat's thread looks
    std::condition_variable done;  // busy cleared: the poster looks
    std::function<void()> job;
    bool posted = false;  // a job waits to be taken
    bool busy = false;    // a job posted and not yet done
    bool quit = false;    // the thread ends once it has no job
    std::thread thread;   // started and joined by the posting thread only
  };
  static void serve(seat& s);
  std::vector<std::unique_ptr<seat>> seats_;  // fixed at construction
};
