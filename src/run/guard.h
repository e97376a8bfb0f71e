// Before anything is read or written: no output of the run may be one of its
// inputs, and no two outputs may be one file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "run/files.h"
#include "run/outputs.h"

// Compares the files as files (device and inode, through symbolic links as
// a write follows them), not as names: every output with every input, then
// every output with every other. On the first clash stops the run with one
// line naming both files and what they are, status 1. A pair listed twice
// (the same ring-width and offset files) writes the same files and is no clash.
void guard(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
           const run_outputs& outputs);

// The run's inputs and outputs as the files no plot may be saved over.
void protect_inputs(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
                    const run_outputs& outputs);
