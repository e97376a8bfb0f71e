// A pair's offset file: one pith estimate or diameter per series.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "input/offset_file.h"
#include "model/offsets.h"
#include "model/series.h"

// Reads the file at path (shown as shown), printing the heading and one row
// per value; on return the file is closed. The result's why says why a value
// or the format could not be read; without it, the values are one per series
// only when count is the file's count of series.
offsets_read read_offsets(const offset_setup& s, const series_file& f, std::string_view path,
                          const name30& shown);

// The dialogue's: returns only when there is one value per series; otherwise
// its message and the end of the run. The files are shown by their names.
std::vector<offset> offsets(const offset_setup& s, const series_file& f, const name30& rw_name,
                            const name30& offset_name);
