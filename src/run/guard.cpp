/*
 * Resolves the names of a run's inputs and outputs to the files they lead to and keeps one from
 * being written over another. guard indexes the inputs by place, looks each output up there, then
 * looks for outputs that meet in one place; the first clash ends the run. protect_inputs hands the
 * same inputs and outputs to the plotting side. Both build their outputs with outputs_of, and a
 * pair's number is its index plus one throughout.
 */
#include "run/guard.h"

#include <sys/stat.h>

#include <map>

#include "files/fail.h"
#include "files/place.h"
#include "plot/protect.h"

namespace {

struct file {
  std::string name, role;
  fio::place at;
  int32_t pair = 0;  // 1..n for a pair's file, 0 for the run's
  // role carries the pair's number for the messages; kind leaves it out, so that outputs of two
  // pairs can be compared.
  std::string kind;
};

file make(const std::string& name, const std::string& role) {
  return {name, role, fio::place_of(name), 0, ""};
}

std::string of_pair(const std::string& what, size_t k) { return what + " of pair " + std::to_string(k + 1); }

[[noreturn]] void clash(const file& out, const file& in) {
  fio::stop(" The run would write " + out.name + " (" + out.role + ") over " + in.name + " (" +
                in.role + "): nothing is written",
            1);
}

std::vector<file> outputs_of(const run_outputs& o) {
  std::vector<file> out;
  for (size_t k = 0; k < o.of_pair.size(); k++)
    for (const output_file& f : o.of_pair[k]) {
      out.push_back(make(f.name, of_pair(f.kind, k)));
      out.back().pair = int32_t(k + 1);
      out.back().kind = f.kind;
    }
  for (const output_file& f : o.of_run) {
    out.push_back(make(f.name, f.kind));
    out.back().kind = f.kind;
  }
  return out;
}

}  // namespace

void guard(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
           const run_outputs& o) {
  static const char* const list_roles[] = {"ring-width list", "offset list"};
  std::vector<file> inputs, rw, off;
  // Lists come in turn, ring-width list first, so an even index is a ring-width list.
  for (size_t i = 0; i < lists.size(); i++) inputs.push_back(make(lists[i], list_roles[i % 2]));
  for (size_t k = 0; k < pairs.size(); k++) {
    // Kept apart from inputs as well, because same_pair looks up a pair's two files by its number.
    rw.push_back(make(pairs[k].rw, of_pair("ring-width file", k)));
    off.push_back(make(pairs[k].offsets, of_pair("offset file", k)));
  }
  inputs.insert(inputs.end(), rw.begin(), rw.end());
  inputs.insert(inputs.end(), off.begin(), off.end());
  const std::vector<file> outputs = outputs_of(o);
  // Each place an input leads to, with the first input there: a run of ten
  // thousand pairs is not compared pair by pair.
  std::map<fio::place, size_t> read_at;
  // emplace keeps the entry already there, so a file given in several roles is named by its
  // earliest.
  for (size_t i = 0; i < inputs.size(); i++)
    if (inputs[i].at.known) read_at.emplace(inputs[i].at, i);
  for (const file& out : outputs) {
    if (!out.at.known) continue;
    if (auto in = read_at.find(out.at); in != read_at.end()) clash(out, inputs[in->second]);
  }
  // The same pair listed again writes the same files again.
  auto same_pair = [&](int32_t j, int32_t k) {
    // 0 stands for the run's own files and is ruled out first: as an index, 0 - 1 would wrap
    // around.
    return j > 0 && k > 0 && fio::same_file(rw[size_t(j - 1)].at, rw[size_t(k - 1)].at) &&
           fio::same_file(off[size_t(j - 1)].at, off[size_t(k - 1)].at);
  };
  std::map<fio::place, size_t> first;
  for (size_t i = 0; i < outputs.size(); i++) {
    const file& b = outputs[i];
    // A device such as /dev/null is written in place and keeps nothing to lose.
    if (!b.at.known || !b.at.regular) continue;
    auto [at, fresh] = first.emplace(b.at, i);
    if (fresh) continue;
    const file& a = outputs[at->second];
    // If pairs 1 and 3 have the same ring-width and offset files, their equal result names are
    // accepted. With another offset file for pair 3, one result would replace the other under the
    // same name, and the run stops.
    if (a.pair != b.pair && a.kind == b.kind && a.name == b.name) {
      if (same_pair(a.pair, b.pair)) continue;
      fio::stop(" Pairs " + std::to_string(a.pair) + " and " + std::to_string(b.pair) +
                    " would both write the " + b.kind + " " + b.name + " (from " +
                    pairs[size_t(a.pair - 1)].rw + " and " + pairs[size_t(b.pair - 1)].rw +
                    "): nothing is written",
                1);
    }
    fio::stop(" The run would write " + a.name + " (" + a.role + ") and " + b.name + " (" + b.role +
                  ") into one file: nothing is written",
              1);
  }
}

void protect_inputs(const std::vector<std::string>& lists, const std::vector<pair_files>& pairs,
                    const run_outputs& o) {
  std::vector<file_id> ids;
  auto add = [&ids](const std::string& name) {
    struct stat st;
    // c_str() would end at an embedded null and stat another file. A name that stat cannot find
    // has no inode to give and is left out.
    if (name.find('\0') == std::string::npos && ::stat(name.c_str(), &st) == 0)
      ids.push_back({uint64_t(st.st_dev), uint64_t(st.st_ino)});
  };
  for (const std::string& l : lists) add(l);
  for (const pair_files& p : pairs) {
    add(p.rw);
    add(p.offsets);
  }
  protect_from_plots(ids.data(), ids.size());
  std::vector<run_output> written;
  // Outputs go by name and role, since one not yet written has no inode.
  for (const file& f : outputs_of(o)) written.push_back({f.name, f.role});
  protect_outputs_from_plots(std::move(written));
}
