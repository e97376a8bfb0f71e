// The three capacities the program is built with, printed at start-up. Each
// is a build setting (CMake cache: LORVAK_MAX_SERIES, LORVAK_MAX_YEAR,
// LORVAK_MAX_FILES); the messages that refuse a job name the setting.
#pragma once
#include <cstdint>

#ifndef LORVAK_MAX_SERIES
#define LORVAK_MAX_SERIES 100
#endif
#ifndef LORVAK_MAX_YEAR
#define LORVAK_MAX_YEAR 2100
#endif
#ifndef LORVAK_MAX_FILES
#define LORVAK_MAX_FILES 50
#endif

constexpr int32_t max_series = LORVAK_MAX_SERIES;  // series per ring-width file
constexpr int32_t max_year = LORVAK_MAX_YEAR;      // calendar years 1..max_year
constexpr int32_t max_files = LORVAK_MAX_FILES;    // input file pairs per run

static_assert(max_series >= 1 && max_series <= 9999, "the start-up line shows 4 digits");
static_assert(max_year >= 1 && max_year <= 9999, "years are written in 4 columns");
static_assert(max_files >= 1 && max_files <= 100, "a summary record holds 100 pairs");
