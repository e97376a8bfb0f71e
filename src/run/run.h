// The main sequence of a run.
#pragma once
#include "threads/runtime.h"

// The run's threads are rt's.
int run(runtime& rt);
