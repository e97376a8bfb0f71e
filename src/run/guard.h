// Before anything is read or written: no output of the run may be one of its
// inputs, and no two pairs may write one result file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "run/files.h"

// Compares the files as files (device and inode, through symbolic links),
// not as names. On the first clash stops the run with one line naming both
// files and what they are, status 1. A pair listed twice (the same
// ring-width and offset files) writes the same result and is no clash.
void guard(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
           const std::vector<std::string>& summaries);

// The run's inputs as the files no plot may be saved over.
void protect_inputs(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs);
