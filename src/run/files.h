// The files of a batch run, named and checked before anything is read.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "input/series_offsets.h"
#include "run/options.h"
#include "model/names.h"

struct pair_files {
  std::string rw, offsets;  // as given, opened as they are
  std::string result;       // the result file to write
  // With an offsets table: each series' offsets, in the order of its file.
  std::vector<series_offsets> table_offsets = {};
};

struct run_files {
  std::string rw_list, offset_list;  // with --lists
  std::vector<pair_files> pairs;
  std::string summary[3];            // BAm2.out, BAIcm2.out, RRWmm.out, where they go
};

// A file that cannot be read, an empty or unpaired list line, or an output
// directory that is not one, is a usage error. A batch run takes any number
// of pairs.
run_files gather(const options& o);

// The dialogue's stop for more pairs than it takes; what names where they came from.
[[noreturn]] void too_many_pairs(const std::string& what);

// The name the run tables hold for a file, as the layouts show it: a name of
// up to 30 characters as it is, a longer one as its last path component, cut
// to 30 when still longer.
name30 shown_name(std::string_view path);
