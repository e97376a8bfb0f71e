// How the run meets the signals that end it.
#pragma once

namespace fmt {

// SIGINT, SIGTERM and SIGHUP remove every temporary file, say on standard
// error that the run was interrupted, and end the process with 128 + the
// signal's number. A signal that was ignored when the program started (as
// under nohup) stays ignored. SIGPIPE and SIGXFSZ are ignored, so that a
// write to a closed pipe or past the file size limit fails like any other
// write, with the runtime failure report. Call once, at the start of the run.
void guard_signals();

}  // namespace fmt
