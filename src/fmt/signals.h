// How the run meets the signals that end it.
#pragma once
#include <thread>

namespace fmt {

// SIGINT, SIGTERM and SIGHUP end the run through one thread of its own, the
// only one that has them unblocked: no thread creates, writes or renames
// another file (stop_writing), every temporary file is removed, standard
// error says that the run was interrupted, and the process ends with 128 +
// the signal's number. A signal that was ignored when the program started
// (as under nohup) stays ignored. SIGPIPE and SIGXFSZ are ignored, so that a
// write to a closed pipe or past the file size limit fails like any other
// write, with the runtime failure report.
//
// Made once, by the first thread, before any other thread: the three signals
// are blocked in it from then on, and so in every thread it starts.
class signal_taker {
 public:
  signal_taker();
  ~signal_taker();
  signal_taker(const signal_taker&) = delete;
  signal_taker& operator=(const signal_taker&) = delete;
  // The taking thread ended and started again, for a fork: a signal that
  // comes meanwhile waits, blocked, for the next thread. Unless stopped, the
  // thread lives until the process ends.
  void stop();
  void start();

 private:
  std::thread thread_;  // started and joined by the thread that made this
};

// The one end of the process, which the signal path and an ordinary end
// race for: true for the first that asks. The loser waits for the winner to
// end the process.
bool claim_end();

}  // namespace fmt
