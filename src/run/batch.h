// A run without a dialogue: its files and settings from the command line.
#pragma once
#include "run/options.h"

#include "threads/runtime.h"

// Returns the exit status of a run that ends normally. The run's threads
// are rt's.
int batch(const options& o, runtime& rt);
