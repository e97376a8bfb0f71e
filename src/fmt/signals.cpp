#include "fmt/signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "fmt/whole.h"

namespace fmt {

namespace {

pid_t owner = 0;  // the process whose temporary files the table holds
std::atomic<bool> ending{false};

void put(const char* s) {
  size_t n = std::strlen(s);
  while (n > 0) {
    ssize_t k = ::write(2, s, n);
    if (k <= 0) return;
    s += k;
    n -= size_t(k);
  }
}

// Only async-signal-safe calls from here on.
void on_signal(int sig) {
  // A drawing process forked from the run has the table too, but its
  // entries belong to the run: it just ends as the signal would end it.
  if (::getpid() != owner) {
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  // One handler ends the process; a signal arriving meanwhile in another
  // thread waits for it.
  if (ending.exchange(true)) {
    for (;;) ::pause();
  }
  remove_temps();
  const char* name = sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP";
  put(" Run interrupted by ");
  put(name);
  put(": no file was left half-written\n");
  ::_exit(128 + sig);
}

}  // namespace

void guard_signals() {
  owner = ::getpid();
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&sa.sa_mask, sig);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction was;
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace fmt
