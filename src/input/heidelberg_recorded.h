// What the header of each series of a Heidelberg file records beside its
// values, under the keys measuring programs write (keys in any case):
//   KeyCode=            the series, as the Heidelberg reader names it
//   MissingRingsBefore= rings missing between the pith and the first
//                       measured ring (the R package's read.fh takes it
//                       as the pith offset, that count + 1)
//   Pith=               + or present, - or absent (also yes/no, y/n, 1/0)
//   Bark=               + or B or present, - or absent (likewise)
//   BHD=                the stem's diameter at breast height, in
//                       centimetres unless "mm" follows the number
//   TreeNo=, or Tree=   the tree
// An empty value, "?" or "unknown" records nothing.
#pragma once
#include <vector>
#include "files/channel.h"
#include "input/recorded.h"
#include "input/rwseries.h"

// One entry per header that has its DATA: line, in the file's order; false,
// with the fault, for a value of those keys that says none of the above.
bool heidelberg_recorded(fio::source& src, std::vector<recorded_offsets>& out, rw_fault& fault);
