// The warnings of a pair just processed: one line for each thing the run
// went on from that may make a result wrong, naming its file and series.
#pragma once
#include <string>
#include <vector>
#include "run/files.h"
#include "run/note_cap.h"
#include "model/pair.h"

// Those of the ring-width file, then those of the offset values read.
void rw_notes(const series_file& rw, const pair_files& f, std::vector<note>& out);
// offsets: those read, one a series as far as the file had them.
void offset_notes(const series_file& rw, const std::vector<offset>& offsets, const pair_files& f,
                  std::vector<note>& out);
// Those of the computed result: more rings missing to the pith than measured
// where the missing ones are taken as wide as the first measured ones, and
// increments that turn negative.
void result_notes(const pair_data& p, const pair_files& f, std::vector<note>& out);
