// The series of a ring-width file, read in the layout its start shows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "model/series.h"

// What the dialogue states it can take; a batch run reads without them.
struct read_limits {
  int32_t series;     // per file
  int32_t last_year;  // years run from 1 to this
};
// The build's: the start-up text shows them.
read_limits build_limits();

// Prints the heading and the count of series read (the dialogue's texts;
// batch runs send the console nowhere). shown is the name the heading shows.
// With limits, a series beyond them stops the run with one line naming the
// file, the series and the build setting that raises the limit. A file that
// breaks the layout it claims stops the run with one line naming the file,
// the series and the line. When written is given, it receives the identifier
// of each series read as the file writes it (the series keep 8 characters).
// With named_stops (a batch run, which reads several files), a file in no
// layout at all (markup, a PDF, a binary file, an empty one) stops the run
// with one line naming it and what it is, and every stop of the decade
// reader names the file.
series_file read_series(std::string_view path, const name30& shown, const read_limits* limits,
                        std::vector<std::string>* written = nullptr, bool named_stops = false);
