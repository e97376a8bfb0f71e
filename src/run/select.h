// The dialogue that fixes the input file pairs and the run's settings.
#pragma once
#include <cstdint>
#include <vector>
#include "model/layout.h"
#include "model/names.h"
#include "model/offsets.h"

struct dialogue_answers {
  name30 rw_list, offset_list;  // blank unless the names came from lists
  std::vector<name30> rw_names, offset_names;
  offset_setup offsets;
  result_layout layout = result_layout::column;
};

dialogue_answers select();
