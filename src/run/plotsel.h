// The plot selection menu after each pair. Returns true when the user quits.
#pragma once
#include <cstdint>
#include "tables/tables.h"
#include "threads/fork_guard.h"

// The plots are drawn in a process forked while the run's threads are ended.
bool plotsel(const run_tables& r, const pair_tables& p, int32_t k, fork_guard& forks);
