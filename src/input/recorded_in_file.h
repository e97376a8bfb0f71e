// The offsets a ring-width file records beside its series, whatever its
// layout: what --offsets-from-file takes in place of an offsets table. TRiDaS
// and Heidelberg files record them; the decade, compact and CSV layouts
// record none.
#pragma once
#include <vector>
#include "files/channel.h"
#include "input/recorded.h"
#include "input/rwformat.h"
#include "input/rwseries.h"

// One entry per series that the file records anything of, in the file's
// order, each naming its series as the layout's reader names it; false, with
// the fault, when the file cannot be read. src is read from its first line.
bool recorded_in_file(rwformat f, fio::source& src, std::vector<recorded_offsets>& out, rw_fault& fault);
