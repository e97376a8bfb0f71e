/*
 * Translates between offset methods and their names, picks the method a series' values call for
 * and tells what a method lacks. Both translations take a name's place in names as the enum's
 * value, so the two orders must agree.
 */
#include "input/series_offsets.h"

namespace {
constexpr std::string_view names[] = {"pith", "diameter", "distance", "bakker"};
}

std::string_view method_name(offset_method m) { return names[size_t(m)]; }

std::optional<offset_method> method_named(std::string_view name) {
  for (size_t i = 0; i < std::size(names); i++)
    if (names[i] == name) return offset_method(i);
  return std::nullopt;
}

std::optional<offset_method> method_for(const series_offsets& s) {
  // Tested first, as the cases below would match too: a diameter with pith_rings 4 gives bakker,
  // not diameter.
  if (s.diameter_cm && (s.distance_mm || s.pith_rings)) return offset_method::bakker;
  if (s.diameter_cm) return offset_method::diameter;
  if (s.distance_mm) return offset_method::distance;
  if (s.pith_rings) return offset_method::pith;
  return std::nullopt;
}

std::string_view lacking(const series_offsets& s, offset_method m) {
  switch (m) {
    case offset_method::pith:
      return s.pith_rings ? "" : "pith_rings";
    case offset_method::distance:
      return s.distance_mm ? "" : "d2pith_mm";
    case offset_method::diameter:
      return s.diameter_cm ? "" : "diameter_cm";
    case offset_method::bakker:
      if (!s.diameter_cm) return "diameter_cm";
      // Either value will do; when both are missing, the distance is the one named.
      return s.distance_mm || s.pith_rings ? "" : "d2pith_mm";
  }
  return "";
}
