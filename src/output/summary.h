// The three summary files: the yearly means of every pair side by side.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "output/summary_store.h"

// The three files' names: mean basal area, mean increment, mean ring width.
inline constexpr const char* summary_files[3] = {"BAm2.out", "BAIcm2.out", "RRWmm.out"};
// A summary file's name inside dir ("" for the current directory).
std::string summary_path(int32_t q, std::string_view dir);

// A column a pair, a row a year from the first year of any pair with series
// to the last; 0 where a pair has no mean. Leaves channels 16, 17 and 18
// open; the run flow closes them.
// The years are written in blocks of about block_values means at a time.
void summary(const summary_store& pairs, std::string_view dir = "",
             size_t block_values = size_t(1) << 20);
