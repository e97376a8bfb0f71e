// How a run ends: the runtime failure report, stops, and the normal end.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fio {

// The runtime failure report: temporary files removed (every earlier file
// stays as it was), three lines for standard error, exit status 255. stmt is
// "READ", "WRITE", "OPEN", ...; unit is a channel number, con for the
// console, or internal for text held in memory.
constexpr int32_t internal = -2;
[[noreturn]] void fail(const char* message, const char* stmt, int32_t unit);
[[noreturn]] void fail_os(int err, const char* stmt, int32_t unit);

// A stop: the message (if any) on standard error, the status. A stop with
// status 0 completes the open files; any other removes them, as a failure does.
[[noreturn]] void stop(std::string_view message, int status);

// The end of a run that another thread met: its text (already formed, line
// ends included) on standard error and its status, the open and held files
// of this thread completed for status 0 and removed otherwise.
[[noreturn]] void end_run(int status, const std::string& text);

// How each of them leaves: raised where the run ends, with the exit status
// and the text meant for standard error, and turned into both only at the
// top (main, the top of a worker thread, a test). The files have been dealt
// with by then.
struct run_end {
  int status;
  std::string text;
};

// Called before the text of an end that does not come back to main (a
// signal's) goes to standard error: a line drawn in place there (a run's
// progress) makes room for it. One for the process; nullptr for none. An
// end raised as run_end leaves through the progress line's owner, which
// erases it.
void set_before_end_text(void (*f)());
void before_end_text();

}  // namespace fio
