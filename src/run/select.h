// The dialogue that fixes the input file pairs and the run's settings.
#pragma once
#include "run/tables.h"

void select(tables& t);
