// Radius, basal area and increment of every series of pair k, then the
// pair's yearly means.
#pragma once
#include <cstdint>
#include "tables/tables.h"

void basal(tables& t, int32_t k);
