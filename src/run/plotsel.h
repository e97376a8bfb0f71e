// The plot selection menu after each pair. Returns true when the user quits.
#pragma once
#include <cstdint>
#include "model/pair.h"
#include "threads/fork_guard.h"

// The plots are drawn in a process forked while the run's threads are ended.
bool plotsel(const pair_data& p, fork_guard& forks);
