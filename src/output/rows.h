// The data rows of the Column layout, the bulk of every result file. Rows
// are formatted in blocks on several threads when asked, then written in
// year order: the file is the same byte for byte.
#pragma once
#include <cstdint>
#include <vector>
#include "format/format.h"
#include "files/records.h"
#include "model/pair.h"
#include "threads/pool.h"

// A block's formatted rows, on a cache line of its own.
struct alignas(64) row_block {
  fio::memory_sink text;
};

// Threads of the run's pool that format rows (at most row_threads() of them),
// and the blocks they format into: kept from pair to pair, since a buffer
// given back to the system would have to be faulted in again, page by page,
// for every pair. Used by one thread at a time, the pool's poster.
struct row_crew {
  thread_pool& pool;
  std::vector<row_block> blocks;  // changed only by the caller of column_rows
  explicit row_crew(thread_pool& p) : pool(p) {}
};

// Rows first..last of pair p under the row format, on the result channel: in
// each, every series' ring width, basal area and increment, 0 in years it
// has no ring. With a crew, formatted in blocks on its threads.
void column_rows(const pair_data& p, int32_t first, int32_t last, const fio::program& row,
                 row_crew* crew);

// Threads worth formatting on: the machine's cores, at most 4.
int32_t row_threads();
