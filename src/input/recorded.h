// What a ring-width file records of a series beside its values, as the
// measuring programs and archives write it: whether the pith and the bark are
// there, the rings missing to the pith, the stem's diameter and the tree the
// series was taken from. Each value is absent where the file gives none.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct recorded_offsets {
  std::string series;                    // the identifier the reader gives the series
  std::optional<bool> pith;              // the pith is in the series (complete or incomplete)
  std::optional<int32_t> rings_to_pith;  // rings missing between the first measured ring and the pith
  std::optional<bool> bark;              // the bark is on the sample
  std::optional<float> diameter_cm;      // the stem's diameter in centimetres
  std::string tree;                      // the tree's name in the file; empty when it names none
};
