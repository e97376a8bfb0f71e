// The plots of a pair saved into files, without a display: for batch runs.
#pragma once
#include <cstdint>
#include <string_view>
#include "plot/paint.h"
#include "tables/tables.h"

enum class plot_format { pdf, png, svg, ps };

// "pdf", "png", "svg" or "ps" as the format of that name; false for any other.
bool plot_format_named(std::string_view name, plot_format& f);

// Saves, with the default settings, each series plot of the pair in file
// order, then its means plot over first..last, into the directory dir:
// RESULT_ID.EXT and RESULT_means.EXT, RESULT the result name, ID the series
// identifier. Characters that cannot stand in a file name become "_"; a
// blank identifier, or one another plot of the pair already took (the means
// plot first), is followed by "-" and its series number. Each plot is saved
// whole or not at all; a plot not saved gets its one line. Returns how many
// were saved.
int32_t save_plots(const pair_tables& t, int32_t first, int32_t last, const name30& file_name,
                   std::string_view result_name, std::string_view dir, plot_format f,
                   const painter& paint);
