// The plot selection menu after each pair. Returns true when the user quits.
#pragma once
#include <cstdint>
#include "tables/tables.h"

bool plotsel(tables& t, int32_t k);
