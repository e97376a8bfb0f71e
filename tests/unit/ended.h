// Runs a piece of a statement's life with the end hook set, so that a
// failure report or a stop comes back as a value instead of ending the test.
#pragma once
#include <string>

#include "fmt/fail.h"

struct ended {
  int status;
  std::string text;  // what would have gone to standard error
};

inline void throw_end(int status, const std::string& text) { throw ended{status, text}; }

// The ending f comes to, or status -1 when it returns normally.
template <typename F>
ended run_to_end(F f) {
  fmt::set_end_hook(throw_end);
  try {
    f();
  } catch (const ended& e) {
    fmt::set_end_hook(nullptr);
    return e;
  }
  fmt::set_end_hook(nullptr);
  return {-1, "did not end"};
}
