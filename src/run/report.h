// The lines a batch run shows: on standard output one per pair done and one
// for the summary files, on standard error the warnings. They go straight to
// the terminal, a record at a time, past the muted console.
#pragma once
#include <cstdint>
#include <string>
#include "format/format.h"
#include "files/io.h"

void say(const fio::program& f, fio::items list);  // standard output
void warn(const std::string& what);                 // "lorvak: warning: " and what

// series read from rw, their span of years, the result written, and the
// plots saved (none shown when plots < 0).
void report_pair(int32_t series, int32_t first, int32_t last, const std::string& rw,
                 const std::string& result, int32_t plots = -1);
// The summary files written, and means.csv when not empty.
void report_summary(const std::string (&names)[3], const std::string& means = "");
