// Which layout a ring-width file is written in, told from its content, and the
// reading of the layouts other than the decade layout.
#pragma once
#include <cstdint>
#include <string>
#include "files/channel.h"
#include "input/rwseries.h"

enum class rwformat { decade, heidelberg, compact, csv, tridas };

// Reads the first lines of the source, as few as it needs. A file is in one of
// the other layouts only when it shows that layout's own marks at its start;
// every other file is a decade file. With foreign, such a file that is in no
// layout at all is told by what it is (foreign_look's kind, "" for none):
// then more of its start is read, up to a few kilobytes.
rwformat sniff(fio::source& src, std::string* foreign = nullptr);

// Reads a file of one of the other layouts from its first line: every series
// in order to take, or false with the fault that breaks the layout.
bool read_table(rwformat f, fio::source& src, int32_t capacity, const rw_take& take,
                rw_fault& fault);
