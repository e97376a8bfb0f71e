#include "run/plotsel.h"

#include "fmt/io.h"
#include "plot/display.h"

using fmt::con;

bool plotsel(const pair_data& p, fork_guard& forks) {
  const painter paint = in_child(forks);
  int32_t plot_kind = 0, series_index = 0;
  for (;;) {
    fmt::write(con, fmt::fixed<"(/1x,'Data Plotting Selections.')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [1] plot individual series data')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [2] plot file summery data')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [return] to continue ')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [3] quit program')">(), {});
    fmt::write(con, fmt::fixed<"(1x,'> ',$)">(), {});
    fmt::read(con, fmt::fixed<"(i1)">(), {fmt::it(plot_kind)});
    if (plot_kind == 1) {
      for (series_index = 1; series_index <= p.rw.count(); series_index++) {
        plot_kind = 1;
        display(plot_kind, series_index, p, p.rw.first, p.rw.last, p.rw_name, paint);
        if (plot_kind == 0) break;
      }
    } else if (plot_kind == 2) {
      display(plot_kind, series_index, p, p.rw.first, p.rw.last, p.rw_name, paint);
    } else {
      return plot_kind == 3;
    }
  }
}
