// How the run meets the signals that end it.
#pragma once
#include <thread>

namespace fio {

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

// Stretches that the signal path waits for: a thread inside one is let
// finish it, and none begins once the path has come to it (the thread then
// waits for the process to end). A stretch holds nothing but calls on the
// system, so that none waits on another; nested ones count as the outer.
// writing: creating, writing or renaming a file, making a directory.
// speaking: a line on standard output or standard error, which may wait for
// a slow reader: the path waits for those only once no file is left to
// remove, and its own line then comes last.
class stretch {
 public:
  stretch(const stretch&) = delete;
  stretch& operator=(const stretch&) = delete;

 protected:
  explicit stretch(int kind);
  ~stretch();

 private:
  int kind_;
};
struct writing : stretch {
  writing() : stretch(0) {}
};
struct speaking : stretch {
  speaking() : stretch(1) {}
};
void stop_writing();
void stop_speaking();

// The one end of the process, which the signal path and an ordinary end
// race for: true for the first that asks. The loser waits for the winner to
// end the process.
bool claim_end();

}  // namespace fio
