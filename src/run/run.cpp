#include "run/run.h"

int run() { return 0; }
