// The result file of pair k, in Column or Decade layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "model/layout.h"
#include "model/pair.h"
#include "output/rows.h"

// The result file's name for a ring-width file's name, as the dialogue makes
// it: the base name of the last path component (up to its first full stop or
// blank) and "_BAI", in the name's directory, within 30 characters.
std::string result_name(const name30& rw_name);
// The same rule for a name of any length, without the cut; with a directory
// dir, the result goes there, named after the last path component alone.
std::string result_path(std::string_view rw_name, std::string_view dir);

// Writes the pair's result file under name. The Column layout's rows are
// formatted on the crew's threads (none: on this thread).
void result(const pair_data& p, result_layout layout, const std::string& name,
            row_crew* rows = nullptr);
