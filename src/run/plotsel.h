// The plot selection menu after each pair. Returns true when the user quits.
#pragma once
#include <cstdint>
#include "model/pair.h"

bool plotsel(const pair_data& p);
