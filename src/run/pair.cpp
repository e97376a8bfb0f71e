#include "run/pair.h"

#include "compute/basal.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "input/offsets.h"
#include "input/series.h"
#include "output/result.h"
#include "run/notes.h"
#include "run/outdir.h"
#include "run/report.h"

pair_report process_pair(run_tables& r, pair_tables& p, int32_t k, const options& o,
                         const pair_files& f) {
  pair_report rep;
  read_series(r, p, k, f.rw);
  rw_notes(p, f, rep.warnings);
  const offsets_end e = read_offsets(r, p, k, f.offsets);
  offset_notes(r, p, f, rep.warnings);
  if (e != offsets_end::ok)
    for (const std::string& w : rep.warnings) warn(w);
  switch (e) {
    case offsets_end::ok:
      break;
    case offsets_end::bad_value:
      fmt::stop(" File " + f.offsets + ", value " + std::to_string(p.offset_count + 1) + ": " +
                    fmt::last_message() + " under the READ format " + o.format,
                1);
    case offsets_end::bad_count:
      fmt::stop(" File " + f.offsets + ": " + std::to_string(p.offset_count) +
                    " values for the " + std::to_string(p.series_count) + " series of " + f.rw,
                1);
  }
  basal(r, p, k);
  file_pair(r, p, k);
  make_dirs(o.output_dir);
  result(r, p, k, f.result);
  rep.series = p.series_count;
  rep.first = r.file_first_year(k);
  rep.last = r.file_last_year(k);
  return rep;
}
