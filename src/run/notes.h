// The warnings of a pair just processed: one line for each thing the run
// went on from that may make a result wrong, naming its file and series.
#pragma once
#include <string>
#include <vector>
#include "run/files.h"
#include "run/note_cap.h"
#include "tables/tables.h"

// Those of the ring-width file, then those of the offset values read.
void rw_notes(const pair_tables& p, const pair_files& f, std::vector<note>& out);
void offset_notes(const run_tables& r, const pair_tables& p, const pair_files& f,
                  std::vector<note>& out);
