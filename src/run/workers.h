// The pairs of a batch run worked on by several threads at once, with
// everything anyone can see as in a run of one pair after the other: the
// lines and warnings in pair order, each pair's files replacing their
// earlier ones in pair order, and a stop at pair k leaving no file of any
// later pair.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "run/files.h"
#include "run/options.h"
#include "run/pair.h"
#include "threads/runtime.h"

// How many pairs are worked on at once: --jobs, else the machine's cores,
// at most 4 (beyond that the disk, not the cores, sets the pace, and each
// pair's tables take 3.4 MB); one with --plots. With one, the pairs are
// worked on by the calling thread. The run's pool has as many threads.
int32_t worker_count(const options& o);

// Works on pairs 1..n on the threads of rt's pool (pair k on thread
// (k - 1) % the worker count), then calls done(k, out) for each in order, on
// the calling thread, once pair k's files have replaced their earlier ones;
// done may take what it keeps of out. A stop or failure in pair k ends the
// run there, after its warnings, once the pairs under way are finished and
// their files removed.
using pair_done = std::function<void(int32_t k, pair_outcome& out)>;
void work_pairs(const options& o, const std::vector<pair_files>& pairs, runtime& rt,
                const pair_done& done);
