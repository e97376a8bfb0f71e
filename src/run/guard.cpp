/*
 * Stops a run whose outputs would overwrite its inputs or each other's results. Names are resolved
 * to places, so different spellings, links and files not yet created can be compared; guard then
 * checks outputs against inputs and results against results. It has to run before the first write,
 * because its messages promise that nothing is written.
 */
#include "run/guard.h"

#include <sys/stat.h>

#include <string_view>

#include "fmt/fail.h"
#include "plot/protect.h"

namespace {

// Where a name leads: the file itself when it exists, else the slot its
// creation would fill (the directory and the last component).
struct place {
  bool known = false;  // false: the name leads nowhere that can be told
  dev_t dev = 0;
  ino_t ino = 0;
  std::string last;  // empty for an existing file
};

place place_of(const std::string& name) {
  place p;
  struct stat st;
  if (name.empty() || name.find('\0') != std::string::npos) return p;
  // stat follows symbolic links, and hard links share an inode, so every such alias of a file
  // gives the same place.
  if (::stat(name.c_str(), &st) == 0) {
    p.known = true;
    p.dev = st.st_dev;
    p.ino = st.st_ino;
    return p;
  }
  // The nearest directory that exists, and the rest of the name below it
  // (an output directory is made only when the first file is written).
  std::string dir = name, rest;
  // Climbs one component a turn until a directory exists. For out/new/a.txt with only out present,
  // rest grows from "a.txt" to "new/a.txt", and the place is the inode of out with that rest.
  for (;;) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    size_t slash = dir.rfind('/');
    std::string last = dir.substr(slash == std::string::npos ? 0 : slash + 1);
    // Dropping "." makes ./a.txt and a.txt equal.
    if (last != ".") rest = rest.empty() ? last : last + "/" + rest;
    if (slash == std::string::npos) {
      dir = ".";
    } else {
      dir = slash == 0 ? "/" : dir.substr(0, slash);
    }
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) break;
    // Nothing is left to climb to, so the place stays unknown.
    if (dir == "." || dir == "/") return p;
  }
  p.known = true;
  p.dev = st.st_dev;
  p.ino = st.st_ino;
  p.last = rest;
  return p;
}

bool same(const place& a, const place& b) {
  // The last part keeps two uncreated files in one directory apart, and a directory apart from a
  // file to be made in it. Unknown places match nothing, not even each other.
  return a.known && b.known && a.dev == b.dev && a.ino == b.ino && a.last == b.last;
}

// The place is worked out once, in make, so the nested comparisons in guard need no further stat
// calls.
struct file {
  std::string name, role;
  place at;
};

file make(const std::string& name, const std::string& role) { return {name, role, place_of(name)}; }

std::string of_pair(const char* what, size_t k) {
  return std::string(what) + " of pair " + std::to_string(k + 1);
}

[[noreturn]] void clash(const file& out, const file& in) {
  fmt::stop(" The run would write " + out.name + " (" + out.role + ") over " + in.name + " (" +
                in.role + "): nothing is written",
            1);
}

}  // namespace

void guard(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
           const std::vector<std::string>& summaries) {
  static const char* const list_roles[] = {"ring-width list", "offset list"};
  std::vector<file> inputs, results, outputs;
  // Relies on the caller passing the ring-width list first and the offset list second; without
  // lists the loop adds nothing.
  for (size_t i = 0; i < lists.size(); i++) inputs.push_back(make(lists[i], list_roles[i % 2]));
  std::vector<file> rw, off;
  for (size_t k = 0; k < pairs.size(); k++) {
    rw.push_back(make(pairs[k].rw, of_pair("ring-width file", k)));
    off.push_back(make(pairs[k].offsets, of_pair("offset file", k)));
    results.push_back(make(pairs[k].result, of_pair("result file", k)));
  }
  inputs.insert(inputs.end(), rw.begin(), rw.end());
  inputs.insert(inputs.end(), off.begin(), off.end());
  // Results also stay in their own vector, index for index with rw and off, for the comparison
  // between pairs below.
  outputs = results;
  for (const std::string& s : summaries) outputs.push_back(make(s, "summary file"));
  for (const file& out : outputs)
    for (const file& in : inputs)
      if (same(out.at, in.at)) clash(out, in);
  // With k below j, each two pairs meet once and the message names the lower number first.
  for (size_t j = 0; j < results.size(); j++)
    for (size_t k = 0; k < j; k++) {
      if (!same(results[j].at, results[k].at)) continue;
      // The same pair listed again writes the same file again.
      if (same(rw[j].at, rw[k].at) && same(off[j].at, off[k].at)) continue;
      fmt::stop(" Pairs " + std::to_string(k + 1) + " and " + std::to_string(j + 1) +
                    " would both write the result file " + results[j].name + " (from " + rw[k].name +
                    " and " + rw[j].name + "): nothing is written",
                1);
    }
}

// Hands device and inode numbers to the plot side, so an input is recognised under another name
// too.
void protect_inputs(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs) {
  std::vector<file_id> ids;
  auto add = [&ids](const std::string& name) {
    struct stat st;
    // A name that stat cannot resolve is left out, as it has no identity to record.
    if (name.find('\0') == std::string::npos && ::stat(name.c_str(), &st) == 0)
      ids.push_back({uint64_t(st.st_dev), uint64_t(st.st_ino)});
  };
  for (const std::string& l : lists) add(l);
  for (const pair_files& p : pairs) {
    add(p.rw);
    add(p.offsets);
  }
  protect_from_plots(ids.data(), ids.size());
}
