#include "run/plotsel.h"

#include "fmt/io.h"
#include "plot/display.h"

using fmt::con;

bool plotsel(tables& t, int32_t k) {
  for (;;) {
    fmt::write(con, fmt::fixed("(/1x,'Data Plotting Selections.')"), {});
    fmt::write(con, fmt::fixed("(1x,' [1] plot individual series data')"), {});
    fmt::write(con, fmt::fixed("(1x,' [2] plot file summery data')"), {});
    fmt::write(con, fmt::fixed("(1x,' [return] to continue ')"), {});
    fmt::write(con, fmt::fixed("(1x,' [3] quit program')"), {});
    fmt::write(con, fmt::fixed("(1x,'> ',$)"), {});
    fmt::read(con, fmt::fixed("(i1)"), {fmt::it(t.plot_kind)});
    if (t.plot_kind == 1) {
      for (t.series_index = 1; t.series_index <= t.series_count; t.series_index++) {
        t.plot_kind = 1;
        display(t.plot_kind, t.series_index, t, t.file_first_year(k), t.file_last_year(k),
                t.rw_file_names(k));
        if (t.plot_kind == 0) break;
      }
    } else if (t.plot_kind == 2) {
      display(t.plot_kind, t.series_index, t, t.file_first_year(k), t.file_last_year(k),
              t.rw_file_names(k));
    } else {
      return t.plot_kind == 3;
    }
  }
}
