/*
 * Turns one offset entry into a sentence saying why it cannot be right, or an empty string when no
 * check objects. Small helpers word one complaint apiece, and offset_flaw_of picks the checks that
 * fit the reader's method. check_offset keeps the earliest complaint while a file is read, and
 * flaw_message puts the file, line and series in front of it.
 */
#include "input/offset_check.h"

#include <charconv>
#include <cmath>

namespace {

// As the file would show it, in the fewest digits that read back the same.
std::string shown(float v) {
  // The shortest form of a float fits easily in 32 characters, so the conversion's error code is
  // not examined; -2.5f gives "-2.5".
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A number that no measurement gives.
std::string not_finite(const char* what, float v) {
  if (std::isnan(v)) return std::string("the ") + what + " is not a number";
  if (std::isinf(v)) return std::string("the ") + what + " is infinite";
  return "";
}

std::string negative(const char* what, float v, const char* unit) {
  // A NaN compares false and yields no complaint here, so callers list not_finite first; that also
  // reports minus infinity as infinite.
  return v < 0.0f ? std::string("the ") + what + " is negative (" + shown(v) + " " + unit + ")" : "";
}

constexpr const char* pith_distance = "distance to the pith";

std::string negative_count(int32_t p) {
  return p < 0 ? "the number of rings missing to the pith is negative (" + std::to_string(p) + ")" : "";
}

// The strings are built before the call, so their order decides which complaint is reported, not
// which are computed.
std::string first_of(std::initializer_list<std::string> whys) {
  for (const std::string& w : whys)
    if (!w.empty()) return w;
  return "";
}

}  // namespace

std::string offset_flaw_of(const offset_reader& rd, const offset_entry& e) {
  switch (rd.kind) {
    case offset_method::pith:
      return negative_count(e.pith);
    case offset_method::distance:
      return first_of({not_finite(pith_distance, e.distance), negative(pith_distance, e.distance, "mm")});
    case offset_method::bakker:
      return first_of({negative_count(e.pith), not_finite(pith_distance, e.distance),
                       negative(pith_distance, e.distance, "mm"), not_finite("diameter", e.diameter), negative("diameter", e.diameter, "cm"),
                       e.diameter == 0.0f
                           ? "the diameter is 0 cm, and Bakker's method scales the core to it"
                           : ""});
    default:
      return first_of({not_finite("diameter", e.diameter), negative("diameter", e.diameter, "cm"),
                       rd.bark ? not_finite("bark thickness", e.bark) : ""});
  }
}

void check_offset(const offset_reader& rd, const offset_entry& e, int32_t i, const id8& id,
                  offset_flaw& first) {
  // Later flaws are ignored once one is held. Series numbers must start at 1, because found()
  // reads 0 as nothing recorded.
  if (first.found()) return;
  std::string why = offset_flaw_of(rd, e);
  if (why.empty()) return;
  first = {e.line, i, id, std::move(why)};
}

std::string flaw_message(std::string_view file, const offset_flaw& f) {
  std::string s = std::string(file) + ", line " + std::to_string(f.line) + " (series " +
                  std::to_string(f.series);
  if (!f.id.trim().empty()) s += ", " + std::string(f.id.trim());
  return s + "): " + f.why;
}
