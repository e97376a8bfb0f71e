// A series' offsets as values: what it was given, and the method that makes
// its radius history from them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "model/offsets.h"

// "pith", "diameter", "distance", "bakker".
std::string_view method_name(offset_method m);
std::optional<offset_method> method_named(std::string_view name);

struct series_offsets {
  offset_method method = offset_method::pith;
  std::optional<int32_t> pith_rings;  // rings missing to the pith
  std::optional<float> distance_mm;   // first measured ring to the pith
  std::optional<float> diameter_cm;
  float bark_cm = 0.0f;               // 0 when not given
  std::string tree;                   // empty: not given
  bool file_alone = false;            // no row of the table: the ring-width file's own values
};

// The method a series' values call for: Bakker's where a diameter and a
// distance or a count of missing rings are given, the diameter where only a
// diameter is, else the distance, else the pith estimate; none without any.
std::optional<offset_method> method_for(const series_offsets& s);

// The value a method needs that the series lacks ("diameter_cm", ...), or
// empty when it has them all.
std::string_view lacking(const series_offsets& s, offset_method m);
