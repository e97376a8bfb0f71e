// The warnings of a pair just processed: one line for each thing the run
// went on from that may make a result wrong, naming its file and series.
#pragma once
#include <string>
#include <vector>
#include "run/files.h"
#include "model/pair.h"

// Those of the ring-width file, then those of the offset values read.
void rw_notes(const series_file& rw, const pair_files& f, std::vector<std::string>& out);
// offsets: those read, one a series as far as the file had them.
void offset_notes(const series_file& rw, const std::vector<offset>& offsets, const pair_files& f,
                  std::vector<std::string>& out);
