// Files that no plot may be saved over: the inputs of the run, which the run
// flow names once it knows them, as files (device and inode), not as names;
// and the files the run writes, by name, as they may not exist yet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct file_id {
  uint64_t dev;
  uint64_t ino;
};

// Replaces the list.
void protect_from_plots(const file_id* files, size_t n);
// Whether the file `name` names (symbolic links followed) is in the list.
bool protected_from_plots(const std::string& name);

// A file the run writes, and what it is ("result file of pair 1").
struct run_output {
  std::string name, what;
};
// Replaces the list of the run's outputs.
void protect_outputs_from_plots(std::vector<run_output> outputs);
// When a save to `name` would replace one of those outputs, what that output
// is, to follow the name ("is the summary file of this run", "leads to
// BAm2.out, the summary file of this run"); else "".
std::string written_by_run(const std::string& name);
