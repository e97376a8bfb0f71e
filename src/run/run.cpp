/*
 * Carries an interactive run from the greeting to the closing message. The answers of select fix
 * the file pairs and settings; guard_dialogue passes every file they name to the guards before the
 * first pair is worked on. Each pair then goes through run_pair with a dialogue_front that
 * supplies its offsets, and its summary is added to one store shared by the whole run. The summary
 * files are written after the loop, and held files are committed once the channels are closed.
 */
#include "run/run.h"

#include <string>
#include <vector>

#include "files/channel.h"
#include "files/console.h"
#include "files/fail.h"
#include "files/io.h"
#include "input/offsets.h"
#include "run/pipeline.h"
#include "output/result.h"
#include "output/rows.h"
#include "output/summary.h"
#include "run/guard.h"
#include "run/plotsel.h"
#include "run/select.h"
#include "model/channels.h"
#include "model/limits.h"

using fio::con;
using fio::it;

namespace {

void banner() {
  fio::write(con, fio::fixed<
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
  // I4 holds at most 9999: a limit raised beyond that would show as asterisks.
  fio::write(con, fio::fixed<"(1x,'Mx series= ',i4,' Mx age= ',i4,' Mx input files= ',i4)">(),
             {it(max_series), it(max_year), it(max_files)});
  fio::write(con, fio::fixed<
      "(1x,'If any of your jobs dimesions exceeds these values quit now and call'"
      "/1x,'your local programmer. Velmarox'/)">(), {});
  fio::pause(" Hit RETURN to Continue");
}

// The dialogue's files: the lists (when used), every pair, the summaries.
void guard_dialogue(const dialogue_answers& r) {
  std::vector<std::string> lists;
  // The two list names are answered together, and the single-file dialogue leaves both blank, so
  // testing one is enough.
  if (!r.rw_list.trim().empty())
    lists = {std::string(r.rw_list.trim()), std::string(r.offset_list.trim())};
  std::vector<pair_files> pairs;
  // Both name vectors have the same length, one entry a pair. The result name comes from
  // result_name, as in run, so the guards see the path the pair will write.
  for (size_t k = 0; k < r.rw_names.size(); k++)
    pairs.push_back({std::string(r.rw_names[k].trim()), std::string(r.offset_names[k].trim()),
                     result_name(r.rw_names[k])});
  const run_outputs out = dialogue_outputs(pairs);
  guard(lists, pairs, out);
  protect_inputs(lists, pairs, out);
}

// The dialogue's part in a pair: the offset file read as it shows it.
class dialogue_front final : public pair_front {
 public:
  // Only references are kept: the setup and the name must outlive the front. In run both belong to
  // the answers, which live until the run ends.
  dialogue_front(const offset_setup& s, const name30& offsets) : setup_(s), offsets_(offsets) {}
  std::vector<offset> offsets(const pair_data& p) override {
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes other arguments.
    return ::offsets(setup_, p.rw, p.rw_name, offsets_);
  }

 private:
  const offset_setup& setup_;
  const name30& offsets_;
};

}  // namespace

int run(runtime& rt) {
  row_crew rows(rt.pool());
  banner();
  const dialogue_answers a = select();
  guard_dialogue(a);
  const read_limits limits = build_limits();
  summary_store summaries;
  for (size_t k = 0; k < a.rw_names.size(); k++) {
    dialogue_front front(a.offsets, a.offset_names[k]);
    pair_spec spec;
    spec.rw_path = std::string(a.rw_names[k].trim());
    spec.rw_name = a.rw_names[k];
    spec.result_path = result_name(a.rw_names[k]);
    spec.layout = a.layout;
    spec.limits = &limits;
    spec.rows = &rows;
    const pair_data p = run_pair(spec, front);
    // Added before plotsel is asked, so a pair after which the user quits keeps its real summary.
    summaries.add(summary_of(p));
    if (plotsel(p, rt)) break;
  }
  // The summary files name every pair; those left when the user quit hold 0.
  for (size_t k = size_t(summaries.count()); k < a.rw_names.size(); k++)
    summaries.add({a.rw_names[k], 9999, -9999, false, {}});
  summary(summaries);
  fio::close(ch::ba);
  fio::close(ch::bai);
  fio::close(ch::rrw);
  // Comes after the closes, so that a file is complete when it is put in place, and before the
  // message, which is written only once the commit has returned.
  fio::commit_held();
  fio::write(con, fio::fixed<"(/1x,'Normal Termination of Program')">(), {});
  fio::close_all();
  return 0;
}
