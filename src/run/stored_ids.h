// The identifiers of every pair's series, read before anything is written:
// for the names that depend on them (the series plots).
#pragma once
#include <string>
#include <vector>
#include "run/files.h"

// Each pair's identifiers as the tables store them (8 characters, blanks
// included), in file order. A file that stops a run stops it here, with its
// own line, before any file is written.
std::vector<std::vector<std::string>> stored_ids(const std::vector<pair_files>& pairs);
