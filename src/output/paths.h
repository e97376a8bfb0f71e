// Output names inside a directory chosen for the run.
#pragma once
#include <string>
#include <string_view>

// name inside dir; name itself when dir is empty (the current directory).
inline std::string in_dir(std::string_view dir, std::string_view name) {
  std::string s(dir);
  if (!s.empty() && s.back() != '/') s += '/';
  return s.append(name);
}
