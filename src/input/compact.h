// Compact ring-width files: per series a header line with the count ("=N"),
// the first year ("=I"), the identifier and the value layout, such as
// "      93=N    1898=I ZOC01A    -2(26F3.0)~": 26 values of 3 columns a line,
// in units of 10^-2 mm; then the values, line after line.
#pragma once
#include <cstdint>
#include <string_view>
#include "files/channel.h"
#include "input/rwseries.h"

// Whether a file whose first line that is not blank is this one claims the layout.
bool compact_claims(std::string_view first);

// As read_heidelberg: every series in order to take, or false with the fault.
bool read_compact(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault);
