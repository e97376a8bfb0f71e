// One plot of the current pair, then the plot options menu.
#pragma once
#include <cstdint>
#include "plot/paint.h"
#include "model/pair.h"

// plot_kind: 1 a series (series_index), 2 the file's yearly means over
// first..last; set to 0 when the user asks for no more plots. The drawings
// go to paint: PLplot in a child process unless a test records them.
void display(int32_t& plot_kind, int32_t series_index, const pair_data& t, int32_t first,
             int32_t last, const name30& file_name, const painter& paint);
