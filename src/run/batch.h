// A run without a dialogue: its files and settings from the command line.
#pragma once
#include "run/options.h"

// Returns the exit status of a run that ends normally.
int batch(const options& o);
