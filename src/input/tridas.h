// Ring-width series of the Tree-Ring Data Standard (TRiDaS, XML): every
// <measurementSeries> of ring widths under project, object, element, sample
// and radius, and every <derivedSeries> of ring widths in a unit of length,
// each with what the file records of its pith, bark, diameter and tree.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "files/channel.h"
#include "input/recorded.h"
#include "input/rwseries.h"

// Whether a file whose first line that is not blank is this one claims the
// layout: an XML declaration or comment, or the start of a <tridas> root
// element.
bool tridas_claims(std::string_view first);

struct tridas_series {
  rw_series rings;
  recorded_offsets recorded;
};

// Every dated ring-width series of the document in the file's order, or
// false with the fault: XML that is not well formed (its line and column),
// a root that is not <tridas>, a document without ring-width series, a value
// that is not a number, a unit that cannot be converted, a year that cannot
// be placed. A series of more than capacity values is kept with count
// capacity + 1 and no values, and ends the list.
bool read_tridas(std::string_view text, int32_t capacity, std::vector<tridas_series>& out,
                 rw_fault& fault);

// The same from a source read to its end, each series handed to take.
bool read_tridas(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault);

// The whole text of a source, its lines each ended by a line feed; false,
// with the fault, when the source cannot be read to its end.
bool whole_text(fio::source& src, std::string& text, rw_fault& fault);
