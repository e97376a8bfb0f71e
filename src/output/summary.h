// The three summary files: the yearly means of every pair side by side.
#pragma once
#include <string>
#include <string_view>
#include "tables/tables.h"

// The three files' names, in the order of file_means' quantities.
inline constexpr const char* summary_files[3] = {"BAm2.out", "BAIcm2.out", "RRWmm.out"};
// A summary file's name inside dir ("" for the current directory).
std::string summary_path(int32_t q, std::string_view dir);

// Leaves channels 16, 17 and 18 open; the run flow closes them.
void summary(const run_tables& r, std::string_view dir = "");
