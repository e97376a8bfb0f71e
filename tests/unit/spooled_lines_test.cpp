// The lines of a file written at the end of a run come back as they were
// put, whether they stayed in memory or went to the scratch file: empty
// lines, lines longer than the bound, and enough of them that the scratch
// file is read back in several pieces with lines across their edges.
#include <gtest/gtest.h>

#include <string>

#include "model/channels.h"
#include "output/spooled_lines.h"

namespace {

template <typename Sink>
void fill(Sink& out, int32_t lines) {
  for (int32_t i = 0; i < lines; i++) {
    // Lengths 0 to 300, with now and then one of 5,000 bytes.
    const size_t n = i % 97 == 5 ? 5000 : size_t((i * 37) % 301);
    out.put(std::string(n, char('a' + i % 26)) + std::to_string(i % 3 == 0 ? i : -i).substr(0, n ? 8 : 0));
  }
}

TEST(spooled_lines, memory_and_scratch_file_give_the_same_lines) {
  for (int32_t lines : {0, 1, 40, 20000}) {
    text_lines want;
    fill(want, lines);
    for (size_t bound : {size_t(1) << 30, size_t(4096), size_t(0)}) {
      spooled_lines kept(ch::csv, bound);
      fill(kept, lines);
      // Memory holds no more than the bound (and a line) once lines spill.
      if (kept.spilled()) {
        EXPECT_LE(kept.held(), bound + 5100) << lines << " lines, bound " << bound;
      }
      text_lines got;
      kept.replay(got);
      EXPECT_EQ(got.text, want.text) << lines << " lines, bound " << bound;
      EXPECT_EQ(kept.spilled(), want.text.size() > bound) << lines << " lines, bound " << bound;
    }
  }
}

}  // namespace
