// Which layout a ring-width file is written in, told from its content, and the
// reading of the layouts other than the decade layout.
#pragma once
#include <cstdint>
#include "files/channel.h"
#include "input/rwseries.h"

enum class rwformat { decade, heidelberg, compact, csv, tridas };

// Reads the first lines of the source, as few as it needs. A file is in one of
// the other layouts only when it shows that layout's own marks at its start;
// every other file is a decade file.
rwformat sniff(fio::source& src);

// Reads a file of one of the other layouts from its first line: every series
// in order to take, or false with the fault that breaks the layout.
bool read_table(rwformat f, fio::source& src, int32_t capacity, const rw_take& take,
                rw_fault& fault);
