// The result file of pair k, in Column or Decade layout.
#pragma once
#include <cstdint>
#include <string>
#include "tables/tables.h"

// The result file's name for a ring-width file's name.
std::string result_name(const name30& rw_name);

void result(const run_tables& r, const pair_tables& p, int32_t k);
