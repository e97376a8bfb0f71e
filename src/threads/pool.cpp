/*
 * Each seat is a one-job mailbox: post fills it under the seat's mutex and wakes its thread, serve
 * runs the job unlocked, and wait blocks until busy clears.
 */
#include "threads/pool.h"

#include "files/whole.h"

thread_pool::thread_pool(int32_t n) {
  for (int32_t i = 0; i < n; i++) seats_.push_back(std::make_unique<seat>());
  start();
}

thread_pool::~thread_pool() { stop(); }

void thread_pool::serve(seat& s) {
  std::unique_lock<std::mutex> lock(s.m);
  for (;;) {
    s.go.wait(lock, [&] { return s.posted || s.quit; });
    // Quit ends the thread only when nothing is posted, so a job posted just before stop still
    // runs.
    if (!s.posted) return;
    s.posted = false;
    std::function<void()> job = std::move(s.job);
    lock.unlock();
    job();
    lock.lock();
    s.busy = false;
    s.done.notify_all();
  }
}

void thread_pool::post(int32_t i, std::function<void()> job) {
  seat& s = *seats_[size_t(i)];
  {
    std::lock_guard<std::mutex> lock(s.m);
    s.job = std::move(job);
    // Setting busy here, not in serve, makes a wait that comes before the thread wakes block too.
    s.posted = s.busy = true;
  }
  s.go.notify_one();
}

void thread_pool::wait(int32_t i) {
  seat& s = *seats_[size_t(i)];
  std::unique_lock<std::mutex> lock(s.m);
  s.done.wait(lock, [&] { return !s.busy; });
}

void thread_pool::stop() {
  for (auto& s : seats_) {
    // A seat already joined is skipped, so the destructor can follow an earlier stop.
    if (!s->thread.joinable()) continue;
    {
      std::lock_guard<std::mutex> lock(s->m);
      s->quit = true;
    }
    s->go.notify_one();
    s->thread.join();
  }
}

void thread_pool::start() {
  // Started with the run's signals blocked, which each thread inherits.
  fio::signals_held blocked;
  for (auto& s : seats_) {
    if (s->thread.joinable()) continue;
    // Left true by stop, quit would end the new thread at once.
    s->quit = false;
    s->thread = std::thread(serve, std::ref(*s));
  }
}
