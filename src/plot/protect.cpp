/*
 * Keeps two process-wide lists, each replaced whole by its setter, and tests a save's target
 * against them. Inputs are matched by device and inode, outputs by where their names lead at the
 * moment of asking. An empty list refuses nothing.
 */
#include "plot/protect.h"

#include <sys/stat.h>

#include "files/place.h"

namespace {

std::vector<file_id> protected_files;
std::vector<run_output> outputs;

}  // namespace

void protect_from_plots(const file_id* files, size_t n) {
  protected_files.assign(files, files + n);
}

bool protected_from_plots(const std::string& name) {
  struct stat st;
  // A name that cannot be looked up, as for a file not made yet, matches no input.
  if (::stat(name.c_str(), &st) != 0) return false;
  for (const file_id& f : protected_files)
    if (f.dev == uint64_t(st.st_dev) && f.ino == uint64_t(st.st_ino)) return true;
  return false;
}

void protect_outputs_from_plots(std::vector<run_output> o) { outputs = std::move(o); }

std::string written_by_run(const std::string& name) {
  if (outputs.empty()) return "";
  // Compared where they lead now: an output may have been made meanwhile.
  const fio::place at = fio::place_of(name);
  for (const run_output& o : outputs)
    if (fio::same_file(at, fio::place_of(o.name)))
      return (o.name == name ? "is the " : "leads to " + o.name + ", the ") + o.what + " of this run";
  return "";
}
