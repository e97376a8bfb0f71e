#include "run/fonts.h"
#include "run/run.h"

// Set while the program image starts, before the main sequence.
static const bool fonts_set = (PLPLOT_fonts(), true);

int main() { return run(); }
