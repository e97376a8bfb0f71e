#include "files/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "files/fail.h"
#include "files/whole.h"

namespace fio {

namespace {

// The handler hands the signal's number to the taking thread through this
// pipe, as one byte; a byte 0 asks the thread to stop.
int wake[2] = {-1, -1};
std::atomic<bool> ending{false};

constexpr int run_signals[] = {SIGINT, SIGTERM, SIGHUP};

// The gate of one kind of stretch: how many threads are inside one, and
// whether the signal path has shut it.
struct gate {
  std::mutex m;                // guards inside and shut
  std::condition_variable cv;  // inside fell to 0 (the signal path waits); never for shut
  int inside = 0;
  bool shut = false;
};
// Never destroyed: a thread may wait at one while the process ends.
gate* const gates = new gate[2];
thread_local int depth[2] = {0, 0};  // stretches of each kind this thread is in

void stop(gate& g) {
  std::unique_lock<std::mutex> lock(g.m);
  g.shut = true;
  g.cv.wait(lock, [&] { return g.inside == 0; });
}

void put(const char* s) {
  size_t n = std::strlen(s);
  while (n > 0) {
    ssize_t k = ::write(2, s, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return;
    s += k;
    n -= size_t(k);
  }
}

// Runs on the taking thread only, the one with the signals unblocked.
void on_signal(int sig) {
  const int saved = errno;
  const unsigned char b = (unsigned char)sig;
  ssize_t n = ::write(wake[1], &b, 1);
  (void)n;
  errno = saved;
}

[[noreturn]] void end_by(int sig) {
  // Ending another way already (a stop, a failure, the normal end): that end
  // has its files settled and ends the process.
  if (!claim_end())
    for (;;) ::pause();
  stop_writing();
  remove_temps();
  remove_made_dirs();
  stop_speaking();
  before_end_text();
  const char* name = sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP";
  put(" Run interrupted by ");
  put(name);
  put(": no file was left half-written\n");
  ::_exit(128 + sig);
}

void take() {
  sigset_t s;
  sigemptyset(&s);
  for (int sig : run_signals) sigaddset(&s, sig);
  pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
  for (;;) {
    unsigned char b;
    ssize_t n = ::read(wake[0], &b, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n == 1 && b != 0) end_by(b);
    break;
  }
  // Blocked again before the thread ends: a signal that comes from now on
  // waits for the next taking thread.
  pthread_sigmask(SIG_BLOCK, &s, nullptr);
}

}  // namespace

stretch::stretch(int kind) : kind_(kind) {
  if (depth[kind]++ > 0) return;
  gate& g = gates[kind];
  std::unique_lock<std::mutex> lock(g.m);
  // Shut: the process is ending by a signal, and this thread with it.
  g.cv.wait(lock, [&] { return !g.shut; });
  g.inside++;
}

stretch::~stretch() {
  if (--depth[kind_] > 0) return;
  gate& g = gates[kind_];
  std::lock_guard<std::mutex> lock(g.m);
  if (--g.inside == 0 && g.shut) g.cv.notify_all();
}

void stop_writing() { stop(gates[0]); }
void stop_speaking() { stop(gates[1]); }

bool claim_end() { return !ending.exchange(true); }

signal_taker::signal_taker() {
  sigset_t s;
  sigemptyset(&s);
  for (int sig : run_signals) sigaddset(&s, sig);
  pthread_sigmask(SIG_BLOCK, &s, nullptr);
  if (wake[0] < 0 && ::pipe2(wake, O_CLOEXEC) != 0) wake[0] = wake[1] = -1;
  // The handler never waits on a full pipe.
  if (wake[1] >= 0) ::fcntl(wake[1], F_SETFL, O_NONBLOCK);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sa.sa_mask = s;
  for (int sig : run_signals) {
    struct sigaction was;
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  start();
}

// The thread goes on taking signals until the process ends: a run that has
// replaced its files and is on its way out still ends by a signal as any run.
signal_taker::~signal_taker() {
  if (thread_.joinable()) thread_.detach();
}

void signal_taker::stop() {
  if (!thread_.joinable()) return;
  const unsigned char b = 0;
  while (::write(wake[1], &b, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
}

void signal_taker::start() {
  if (thread_.joinable() || wake[0] < 0) return;
  thread_ = std::thread(take);
}

}  // namespace fio
