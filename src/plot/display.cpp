#include "plot/display.h"

// Placeholder until the drawing lands: nothing is drawn.
void display(int32_t&, int32_t, const tables&, int32_t, int32_t, const name30&) {}
