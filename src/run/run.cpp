#include "run/run.h"

#include <memory>
#include <string>
#include <vector>

#include "compute/basal.h"
#include "fmt/channel.h"
#include "fmt/console.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "input/offsets.h"
#include "input/series.h"
#include "output/result.h"
#include "output/rows.h"
#include "output/summary.h"
#include "run/guard.h"
#include "run/plotsel.h"
#include "run/select.h"
#include "tables/channels.h"
#include "tables/tables.h"

using fmt::con;
using fmt::it;

namespace {

void banner() {
  fmt::write(con, fmt::fixed<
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
      "//1x,'This version is currently configured with the following dimensions')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'Mx series= ',i4,' Mx age= ',i4,' Mx input files= ',i4)">(),
             {it(max_series), it(max_year), it(max_files)});
  fmt::write(con, fmt::fixed<
      "(1x,'If any of your jobs dimesions exceeds these values quit now and call'"
      "/1x,'your local programmer. Velmarox'/)">(), {});
  fmt::pause(" Hit RETURN to Continue");
}

// The dialogue's files: the lists (when used), every pair, the summaries.
void guard_dialogue(const run_tables& r) {
  std::vector<std::string> lists;
  if (!r.rw_list_name.trim().empty())
    lists = {std::string(r.rw_list_name.trim()), std::string(r.offset_list_name.trim())};
  std::vector<pair_files> pairs;
  for (int32_t k = 1; k <= r.file_count; k++)
    pairs.push_back({std::string(r.rw_file_names(k).trim()), std::string(r.offset_file_names(k).trim()),
                     result_name(r.rw_file_names(k))});
  guard(lists, pairs, {"BAm2.out", "BAIcm2.out", "RRWmm.out"});
  protect_inputs(lists, pairs);
}

}  // namespace

int run(runtime& rt) {
  row_crew rows(rt.pool());
  // Both sets of tables are large: kept off the stack, for the whole run.
  static auto r = std::make_unique<run_tables>();
  static auto p = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*p);
  banner();
  select(*r);
  guard_dialogue(*r);
  clear_offsets(*p, r->offset_kind);
  for (int32_t k = 1; k <= r->file_count; k++) {
    read_series(*r, *p, k);
    offsets(*r, *p, k);
    basal(*r, *p, k);
    file_pair(*r, *p, k);
    result(*r, *p, k, &rows);
    if (plotsel(*r, *p, k, rt)) break;
  }
  summary(*r);
  fmt::close(ch::ba);
  fmt::close(ch::bai);
  fmt::close(ch::rrw);
  fmt::commit_held();
  fmt::write(con, fmt::fixed<"(/1x,'Normal Termination of Program')">(), {});
  fmt::close_all();
  return 0;
}
