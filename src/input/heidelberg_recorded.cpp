/*
 * Goes through the lines once, filling r from the keys between a HEADER: line and its DATA: line
 * and pushing it to out at the latter. in_header is off outside that span, so value lines are
 * passed over unexamined. Entries are appended, so those pushed before a fault stay in out.
 */
#include "input/heidelberg_recorded.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "input/lines.h"
#include "input/tridas_terms.h"

namespace {

std::string_view before_comment(std::string_view s) { return s.substr(0, s.find(';')); }

bool one_of(std::string_view t, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (same_word(t, w)) return true;
  return false;
}

// A presence written as the measuring programs write it; false when the text
// is none of their forms.
bool presence_of(std::string_view t, bool bark, std::optional<bool>& to) {
  // An unknown state succeeds without touching to, which stays unset or as an earlier line of the
  // header left it.
  if (t.empty() || one_of(t, {"?", "unknown"})) return true;
  if (one_of(t, {"+", "present", "yes", "y", "1", "true"}) || (bark && same_word(t, "B"))) {
    to = true;
    return true;
  }
  if (one_of(t, {"-", "absent", "no", "n", "0", "false"})) {
    to = false;
    return true;
  }
  return false;
}

// A diameter in centimetres, or in millimetres with "mm" after it.
bool diameter_of(std::string_view t, std::optional<float>& cm) {
  if (t.empty()) return true;
  double scale = 1;
  if (t.size() > 2 && same_word(t.substr(t.size() - 2), "mm")) {
    // "352 mm" becomes 352 * 0.1 = 35.2 cm.
    scale = 0.1;
    t = trim(t.substr(0, t.size() - 2));
  } else if (t.size() > 2 && same_word(t.substr(t.size() - 2), "cm")) {
    t = trim(t.substr(0, t.size() - 2));
  }
  written_value v;
  if (!written_number(t, v) || v.exact < 0) return false;
  cm = float(v.exact * scale);
  return true;
}

}  // namespace

bool heidelberg_recorded(fio::source& src, std::vector<recorded_offsets>& out, rw_fault& fault) {
  lines in(src);
  bool in_header = false;
  recorded_offsets r;
  std::string tree_no, tree;
  // Returns false so that a caller can fail in one statement. The series named is the one known so
  // far, empty if KeyCode= comes later in the header.
  const auto refuse = [&](std::string_view key, std::string_view value, const char* what) {
    fault = {r.series, in.no, std::string(key) + "=" + std::string(value) + " is not " + what};
    return false;
  };
  while (in.next()) {
    const std::string_view t = trim(before_comment(in.text));
    if (same_word(t, "HEADER:")) {
      in_header = true;
      // Everything is reset here, or a key missing from this header would keep the value of the
      // series before.
      r = {};
      tree_no.clear();
      tree.clear();
      continue;
    }
    if (starts_word(t, "DATA:")) {
      if (in_header) {
        // Chosen only now, as the two keys may come in either order; TreeNo= wins unless it is
        // empty.
        r.tree = tree_no.empty() ? tree : tree_no;
        out.push_back(r);
      }
      in_header = false;
      continue;
    }
    const size_t eq = t.find('=');
    if (!in_header || eq == t.npos) continue;
    const std::string_view key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
    if (same_word(key, "KeyCode")) {
      r.series = value;
    } else if (same_word(key, "MissingRingsBefore")) {
      int64_t n;
      if (value.empty()) continue;
      if (!integer_text(value, n) || n < 0) return refuse(key, value, "a count of rings");
      // integer_text has held n to 32 bits, so the cast loses nothing.
      r.rings_to_pith = int32_t(n);
    } else if (same_word(key, "Pith")) {
      if (!presence_of(value, false, r.pith)) return refuse(key, value, "+ (present) or - (absent)");
    } else if (same_word(key, "Bark")) {
      if (!presence_of(value, true, r.bark)) return refuse(key, value, "+ or B (present) or - (absent)");
    } else if (same_word(key, "BHD")) {
      if (!diameter_of(value, r.diameter_cm)) return refuse(key, value, "a diameter in centimetres");
    } else if (same_word(key, "TreeNo")) {
      tree_no = value;
    } else if (same_word(key, "Tree")) {
      tree = value;
    }
  }
  if (in.failed) {
    fault = {r.series, in.no, "the file cannot be read after this line"};
    return false;
  }
  return true;
}
