// The dialogue that fixes the input file pairs and the run's settings.
#pragma once
#include "tables/tables.h"

void select(run_tables& t);
