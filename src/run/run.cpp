#include "run/run.h"

#include <memory>
#include <string>

#include "compute/basal.h"
#include "fmt/channel.h"
#include "fmt/console.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "fmt/signals.h"
#include "input/offsets.h"
#include "input/trrw.h"
#include "output/result.h"
#include "output/summary.h"
#include "run/plotsel.h"
#include "run/select.h"
#include "tables/tables.h"

using fmt::con;
using fmt::it;

namespace {

void banner() {
  fmt::write(con, fmt::fixed(
      "(//1x,'Program Lorvak_v9 computes total Basal Area and Basal Area increment'"
      "/1x,'from tree ring data.  The program requires radial treering data'"
      "/1x,'in decade format files and a file of either Pith Estimates, the '"
      "/1x,'number of years missing to the pith (expressed as an integer) or a'"
      "/1x,'tree diameter measurement in centimeters (expressed as a real number).'"
      "/1x,'The optimal format for these files, though not strictly enforced, '"
      "/1x,'would be something like:'/"
      "/1x,'Pith Estimates (integers)        Diameters (real,centimeters)'"
      "/1x,' 2  core1a                          21.3   core1a'"
      "/1x,' 4  core1b                          45.2   core1b'"
      "/1x,' 1  core2a                          21.5   core2a'"
      "/1x,' 2  .etc..                          32.7   .etc..'"
      "/1x,' 0 .......                          40.1   .......'/"
      "/1x,'What is required is that you know how to describe this file format'"
      "/1x,'in a fortran read statement e.g., (i2) for the example on the left,'"
      "/1x,'or (f4.1) for the example on the right.  The estimates or diameters'"
      "/1x,'must be in the same series order as the measurements in the data file.'"
      "//1x,'This version is currently configured with the following dimensions')"), {});
  fmt::write(con, fmt::fixed("(1x,'Mx series= ',i4,' Mx age= ',i4,' Mx input files= ',i4)"),
             {it(max_series), it(max_year), it(max_files)});
  fmt::write(con, fmt::fixed(
      "(1x,'If any of your jobs dimesions exceeds these values quit now and call'"
      "/1x,'your local programmer. Velmarox'/)"), {});
  fmt::pause(" Hit RETURN to Continue");
}

[[noreturn]] void limit(const tables& t, int32_t k, const id8* id, const std::string& what) {
  std::string m = " File " + std::string(t.rw_file_names(k).trim());
  if (id) m += ", series " + std::string(id->trim());
  fmt::stop(m + ": " + what, 1);
}

// Pair steps 1 to 6: the series of ring-width file k into the tables.
void read_series(tables& t, int32_t k) {
  reset_pair(t, k);
  int32_t lo = 9999, hi = -9999;
  fmt::write(con, fmt::fixed("(/1x,'READING INCREMENT FILE :> ',a)"), {it(t.rw_file_names(k))});
  t.series_count = 1;
  fmt::open_in(14, t.rw_file_names(k).trim());
  for (;;) {
    // Read into scratch entries, so that a series past the tables is refused
    // before anything of it is stored.
    id8 id;
    int32_t first = 0, count = 0;
    int32_t n = t.series_count;
    if (n <= max_series) {
      id = t.series_id(n);
      first = t.series_first_year(n);
      count = t.series_ring_count(n);
    }
    trrw(max_year, id, first, count, t.trrw_values, t.trrw_counts, t.trrw_state, 14, 0,
         t.trrw_mode, t.trrw_line);
    if (t.trrw_state == -999) break;
    if (n > max_series)
      limit(t, k, nullptr, "more than " + std::to_string(max_series) + " series; the limit is " +
                               std::to_string(max_series));
    if (count > max_year)
      limit(t, k, &id, "more than " + std::to_string(max_year) + " values; the limit is " +
                           std::to_string(max_year));
    const int64_t last = int64_t(first) + count - 1;
    if (first < 1 || first > max_year || last > max_year)
      limit(t, k, &id, "years " + std::to_string(first) + " to " + std::to_string(last) +
                           " lie outside the years 1 to " + std::to_string(max_year));
    t.series_id(n) = id;
    t.series_first_year(n) = first;
    t.series_ring_count(n) = count;
    t.series_last_year(n) = first + count - 1;
    for (int32_t y = first, j = 1; y <= t.series_last_year(n); y++, j++)
      t.rw_table(n, y) = t.trrw_values(j);
    if (lo >= first) lo = t.file_first_year(k) = first;
    if (hi <= t.series_last_year(n)) hi = t.file_last_year(k) = t.series_last_year(n);
    t.series_count++;
  }
  t.series_count--;
  fmt::close(14);
  fmt::write(con, fmt::fixed("(/1x,'Total series read = ',i4)"), {it(t.series_count)});
}

}  // namespace

int run() {
  fmt::guard_signals();
  static auto t = std::make_unique<tables>();
  init_tables(*t);
  banner();
  select(*t);
  for (int32_t k = 1; k <= t->file_count; k++) {
    read_series(*t, k);
    offsets(*t, k);
    basal(*t, k);
    result(*t, k);
    if (plotsel(*t, k)) break;
  }
  summary(*t);
  fmt::close(16);
  fmt::close(17);
  fmt::close(18);
  fmt::commit_held();
  fmt::write(con, fmt::fixed("(/1x,'Normal Termination of Program')"), {});
  fmt::close_all();
  return 0;
}
