/*
 * Counts the notes of each file and kind first, so that the second pass knows where a group ends.
 */
#include "run/note_cap.h"

#include <map>
#include <utility>

std::vector<std::string> capped_notes(const std::vector<note>& notes) {
  std::map<std::pair<std::string, std::string>, int32_t> total, seen;
  for (const note& n : notes) total[{n.file, n.kind}]++;
  std::vector<std::string> out;
  for (const note& n : notes) {
    const std::pair<std::string, std::string> k{n.file, n.kind};
    const int32_t at = ++seen[k];
    const int32_t all = total[k];
    if (at <= notes_shown) out.push_back(n.text);
    // Seven alike give five texts, then at the seventh "2 more warnings".
    if (at == all && all > notes_shown)
      out.push_back(n.file + ": " + std::to_string(all - notes_shown) + " more warnings: " + n.kind);
  }
  return out;
}
