// Heidelberg ring-width files: per series a "HEADER:" block of Key=value
// lines (KeyCode=, DateBegin=, DateEnd=, Length=, Unit=), then a "DATA:Tree"
// block (up to ten values of 6 columns a line) or a "DATA:Single" block (one
// value a line). Text after ";" is a comment.
#pragma once
#include <cstdint>
#include <string_view>
#include "files/channel.h"
#include "input/rwseries.h"

// Whether a file whose first line that is not blank is this one claims the layout.
bool heidelberg_claims(std::string_view first);

// Reads every series of the file in order and hands each to take. A series of
// more than capacity values is handed with count capacity + 1 and ends the
// reading. False, with fault set, for a file that breaks the layout.
bool read_heidelberg(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault);
