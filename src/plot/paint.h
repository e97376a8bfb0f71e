// Where drawings go. The program's painter draws with PLplot in a child
// process; a test's painter records the calls in-process.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "plot/draw_figure.h"
#include "plot/figure.h"
#include "plot/settings.h"
#include "threads/fork_guard.h"

enum class painted { yes, no_display, silent_display, failed };

struct paint_result {
  painted how = painted::yes;
  std::string reason;  // failed: why, in one line
};

// One drawing on s.device. file: a descriptor open on the file a file device
// writes, -1 for the screen.
using painter = std::function<paint_result(const plot_settings& s, const plot_points& p,
                                           int32_t kind, std::string_view title, int file)>;

// PLplot in a child process, so that nothing PLplot or the display does can
// end the run: PLplot's fatal errors, a display that is lost or never
// answers. The child ends when the main process does. It is forked while
// the process has no other thread: threads are the run's to end for the
// fork and start again (the child has a copy of the forking thread alone).
paint_result paint_in_child(fork_guard& threads, const plot_settings& s, const plot_points& p,
                            int32_t kind, std::string_view title, int file);
painter in_child(fork_guard& threads);

// The same for a batch figure, always into a file.
using figure_painter = std::function<paint_result(const figure& f, const figure_page& page, int file)>;
paint_result paint_figure_in_child(fork_guard& threads, const figure& f, const figure_page& page,
                                   int file);
figure_painter figures_in_child(fork_guard& threads);
