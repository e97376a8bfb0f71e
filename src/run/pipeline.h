// One pair of files from its ring widths to its result file: the steps every
// front end takes, in their order. A front end adds what it shows and how it
// reads the offsets; nothing else differs between the dialogue and a batch run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "input/series.h"
#include "model/layout.h"
#include "model/pair.h"
#include "output/rows.h"

struct pair_spec {
  std::string rw_path;      // opened as it is
  name30 rw_name;           // as the layouts show it
  std::string result_path;  // the result file to write
  result_layout layout = result_layout::column;
  const read_limits* limits = nullptr;  // the dialogue's; none in batch runs
  row_crew* rows = nullptr;             // formats the result's rows (none: this thread)
  bool named_stops = false;             // a batch run's: see read_series
};

class pair_front {
 public:
  virtual ~pair_front() = default;
  // The series are read: the front's notes on them.
  virtual void series_read(const pair_data&) {}
  // One offset a series, or the end of the run with the front's message.
  virtual std::vector<offset> offsets(const pair_data& p) = 0;
  // The result is computed; its file comes next.
  virtual void before_writing(const pair_data&) {}
  // The result file is written: the front's other files.
  virtual void after_writing(const pair_data&) {}
};

// The pair's two halves, for a front end that reads one pair while it
// writes another: its inputs read (the series and their offsets), which
// writes no file; then the result computed, its file and the front's files.
pair_data read_pair(const pair_spec& spec, pair_front& front);
void write_pair(const pair_spec& spec, pair_front& front, pair_data& p);
// Both, one after the other.
pair_data run_pair(const pair_spec& spec, pair_front& front);
