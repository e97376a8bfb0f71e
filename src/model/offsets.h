// What is known of a series beyond its rings: how far its first measured ring
// lies from the pith, or how wide the stem is, and so how its radius is found.
#pragma once
#include <cstdint>
#include <string>
#include "model/names.h"

enum class offset_method : uint8_t {
  pith,      // rings missing to the pith, taken as wide as the first ones
  diameter,  // the stem's diameter (cm), the rings carried inwards from the bark
  distance,  // the distance (mm) from the first measured ring to the pith
  bakker,    // the diameter shared out in proportion to the core's length
};

struct offset {
  offset_method method = offset_method::pith;
  bool under_bark = false;  // a bark thickness is taken off the diameter's radius
  int32_t pith = 0;         // rings missing to the pith
  float diameter = 0.0f;    // cm
  float bark = 0.0f;        // cm
  float distance = 0.0f;    // mm
  // What the offset line showed beside the values, for the warnings.
  bool blank = false;  // a value was read from a blank field
  id8 mark;            // the word after the values
};

// How a run's offset files are read.
struct offset_setup {
  offset_method method = offset_method::pith;
  bool bark = false;  // a bark thickness after each diameter
  bool ids = false;   // each line names its series after its values
  std::string format; // the READ format of a line
};
