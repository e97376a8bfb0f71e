// What a ring-width file records of its series, made into the rows an
// offsets table holds, so that one matching and one set of checks serve both.
#pragma once
#include <string>
#include <vector>
#include "input/offsets_table.h"
#include "input/recorded.h"

// One row per identifier of ids (a file's series, in order), each with what
// the file records of that series: a pith that is there is no ring missing
// to it, the rings missing to the pith are pith_rings, the diameter is
// diameter_cm and the tree is tree. Bark that is there gives no thickness,
// so no bark_cm. A series the file records nothing of has an empty row.
// Entries go to the series by identifier (both cut to the 8 characters the
// tables keep), the n-th entry of an identifier to its n-th series.
std::vector<offsets_row> recorded_rows(const std::vector<recorded_offsets>& recorded,
                                       const std::vector<std::string>& ids);
