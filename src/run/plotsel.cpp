/*
 * Shows the plot menu again and again until an answer other than 1 or 2 ends it, and tells the
 * caller whether that answer was 3.
 */
#include "run/plotsel.h"

#include "files/io.h"
#include "plot/display.h"

using fio::con;

bool plotsel(const pair_data& p, fork_guard& forks) {
  const painter paint = in_child(forks);
  int32_t plot_kind = 0, series_index = 0;
  for (;;) {
    fio::write(con, fio::fixed<"(/1x,'Data Plotting Selections.')">(), {});
    fio::write(con, fio::fixed<"(1x,' [1] plot individual series data')">(), {});
    fio::write(con, fio::fixed<"(1x,' [2] plot file summery data')">(), {});
    fio::write(con, fio::fixed<"(1x,' [return] to continue ')">(), {});
    fio::write(con, fio::fixed<"(1x,' [3] quit program')">(), {});
    fio::write(con, fio::fixed<"(1x,'> ',$)">(), {});
    fio::read(con, fio::fixed<"(i1)">(), {fio::it(plot_kind)});
    if (plot_kind == 1) {
      for (series_index = 1; series_index <= p.rw.count(); series_index++) {
        // display can change plot_kind, so it is set anew for each series; a 0 after the call ends
        // the walk through the series and brings the menu back.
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
