// How far a batch run has come, on one line of standard error redrawn in
// place: pairs done of all, series done, the time gone and an estimate of
// the rest. Shown only on a terminal, once the run has gone on for a second,
// redrawn at most four times a second, and erased at the end, so that the
// lines the run prints read as they would without it: each line written to
// the terminal erases it first and draws it again after.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class progress {
 public:
  // Seconds from any fixed start, for tests; by default the steady clock.
  using clock = std::function<double()>;
  // shown: standard error is a terminal and the run not --quiet; the line
  // is drawn on fd. While it lives it is the run's progress line, which the
  // terminal's writers and the run's end erase (progress_before_line).
  progress(int32_t pairs, bool shown, int fd = 2, clock now = {});
  ~progress();
  progress(const progress&) = delete;
  progress& operator=(const progress&) = delete;

  // Pair done with its series read; the last erases the line for good.
  void pair_done(int32_t series);
  void before_line();  // erased, when it is drawn
  void after_line();   // drawn again, when a line erased it
  int fd() const { return fd_; }

  // The line's text after done pairs of pairs with their series, seconds in.
  static std::string text(int32_t done, int32_t pairs, int64_t series, double seconds);

 private:
  void draw();
  void erase();
  void put(const std::string& s);
  int fd_;
  bool shown_;
  clock now_;
  int32_t pairs_, done_ = 0;
  int64_t series_ = 0;
  double start_, drawn_at_ = -1;
  size_t width_ = 0;     // columns of the text on the terminal, 0 when none is
  bool hidden_ = false;  // erased for a line, to be drawn again after it
};

// Around a line the run writes to fd (1 or 2): the progress line, if any,
// erased before it and drawn after it when both go to the same terminal.
void progress_before_line(int fd);
void progress_after_line(int fd);
