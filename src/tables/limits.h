// The three limits the program is built with, printed at start-up.
#pragma once
#include <cstdint>

constexpr int32_t max_series = 100;  // series per ring-width file
constexpr int32_t max_year = 2010;   // calendar years 1..2010
constexpr int32_t max_files = 50;    // input file pairs per run
