// The summary files of a run are the same whether the pairs' means were
// held in memory or went to the scratch file: pairs of spans that overlap,
// meet and miss each other, one pair without series, and blocks of years
// smaller than the spans.
#include <gtest/gtest.h>

#include <string>

#include "files/channel.h"
#include "model/channels.h"
#include "output/summary.h"
#include "pair_job.h"

namespace {

std::string texts(size_t bound, int32_t pairs, size_t block_values = size_t(1) << 20) {
  fio::memory_files files;
  fio::attach_files(&files);
  {
    summary_store store(bound);
    for (int32_t k = 0; k < pairs; k++) {
      auto t = pair_with(offset_method::pith);
      t->rw_name.set("p" + std::to_string(k) + ".rwl");
      if (k % 7 != 3) {
        const int32_t first = 1700 + (k * 37) % 300;
        t->add_series(first, std::vector<float>(size_t(20 + k % 90), 0.5f + 0.01f * float(k % 13)));
        t->add_series(first + 11, std::vector<float>(size_t(5 + k % 40), 1.25f));
      }
      t->compute();
      store.add(summary_of(*t));
    }
    summary(store, "", block_values);
    fio::close(ch::ba);
    fio::close(ch::bai);
    fio::close(ch::rrw);
    fio::commit_held();
  }
  fio::attach_files(nullptr);
  return files.files["BAm2.out"] + files.files["BAIcm2.out"] + files.files["RRWmm.out"];
}

TEST(summary_store, memory_and_scratch_file_give_the_same_files) {
  for (int32_t pairs : {1, 12, 150}) {
    const std::string held = texts(size_t(1) << 30, pairs);
    EXPECT_FALSE(held.empty());
    // A bound of 0 sends every pair to the scratch file at once; a small one
    // after a few pairs.
    EXPECT_EQ(texts(0, pairs), held) << pairs << " pairs";
    EXPECT_EQ(texts(4096, pairs), held) << pairs << " pairs";
    // Blocks of 7 years and of 1, from memory and from the file.
    EXPECT_EQ(texts(size_t(1) << 30, pairs, size_t(21 * pairs)), held) << pairs << " pairs";
    EXPECT_EQ(texts(0, pairs, 1), held) << pairs << " pairs";
  }
}

}  // namespace
