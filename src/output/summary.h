// The three summary files: the yearly means of every pair side by side.
#pragma once
#include "tables/tables.h"

// Leaves channels 16, 17 and 18 open; the run flow closes them.
void summary(const run_tables& r);
