// Runs a piece of a statement's life and catches how it ends, so that a
// failure report or a stop comes back as a value.
#pragma once
#include <string>

#include "files/channel.h"
#include "files/fail.h"

// status and text: what would have gone to standard error.
using ended = fio::run_end;

// The ending f comes to, or status -1 when it returns normally.
template <typename F>
ended run_to_end(F f) {
  try {
    // What f leaves open or held is dropped as the run's top would drop it.
    fio::run_channels channels;
    f();
  } catch (const fio::run_end& e) {
    return e;
  }
  return {-1, "did not end"};
}
