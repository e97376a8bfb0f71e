// Files that no plot may be saved over: the inputs of the run, which the run
// flow names once it knows them, as files (device and inode), not as names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct file_id {
  uint64_t dev;
  uint64_t ino;
};

// Replaces the list.
void protect_from_plots(const file_id* files, size_t n);
// Whether the file `name` names (symbolic links followed) is in the list.
bool protected_from_plots(const std::string& name);
