#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "files/channel.h"

#include "output/result.h"
#include "threads/pool.h"
#include "run/files.h"

namespace {

TEST(result, file_names) {
  const std::string b27(27, 'b'), b28(28, 'b'), b29(29, 'b'), b30(30, 'b');
  struct {
    std::string rw, want;
  } cases[] = {
      {"site1.rwl", "site1_BAI"},
      {"data/site1.rwl", "data/site1_BAI"},
      // Only the last path component is searched for the end of the base name.
      {"../data/x.rwl", "../data/x_BAI"},
      {"run.2/x.rwl", "run.2/x_BAI"},
      {"abc def.txt", "abc_BAI"},
      {"noext", "noext_BAI"},
      {".hidden", "_BAI"},
      // The name holds 30 characters: a long base name loses part of the suffix.
      {b27 + ".rw", b27 + "_BA"},
      {b28 + ".r", b28 + "_B"},
      {b29 + ".", b29 + "_"},
      {"dir/" + std::string(24, 'b') + ".xy", "dir/" + std::string(24, 'b') + "_B"},
      // ... but never so much that the result would replace the input.
      {b30, b30 + "_BAI"},
      {"d/" + b28, "d/" + b28 + "_BAI"},
      // Characters past the 30th were never part of the name.
      {b30 + "xyz.rwl", b30 + "_BAI"},
  };
  for (auto& c : cases) EXPECT_EQ(result_name(name30(c.rw)), c.want) << c.rw;
}

// Batch runs: the same rule without the cut; an output directory takes the
// last path component alone.
TEST(result, paths_of_any_length) {
  const std::string b40(40, 'b');
  struct {
    std::string rw, dir, want;
  } cases[] = {
      {"site1.rwl", "", "site1_BAI"},
      {"../data/x.rwl", "", "../data/x_BAI"},
      {b40 + ".rwl", "", b40 + "_BAI"},
      {"deep/" + b40 + "/x y.rwl", "", "deep/" + b40 + "/x_BAI"},
      {"data/site1.rwl", "out", "out/site1_BAI"},
      {"run.2/x.rwl", "out/", "out/x_BAI"},
      {"data/.hidden", "/tmp/o", "/tmp/o/_BAI"},
      {"noext", "o", "o/noext_BAI"},
  };
  for (auto& c : cases) EXPECT_EQ(result_path(c.rw, c.dir), c.want) << c.rw << " in " << c.dir;
}

// What the fixed-width layouts show of a name: up to 30 characters as it is.
TEST(result, shown_names) {
  const std::string b30(30, 'b');
  struct {
    std::string path, want;
  } cases[] = {
      {"site1.rwl", "site1.rwl"},
      {"d/" + std::string(28, 'b'), "d/" + std::string(28, 'b')},
      {"data/more/and/more/dirs/site1.rwl", "site1.rwl"},
      {"data/" + b30 + "xyz.rwl", b30},
      {b30 + "x", b30},
  };
  for (auto& c : cases) EXPECT_EQ(shown_name(c.path).trim(), c.want) << c.path;
}

}  // namespace

namespace {

// The Column rows formatted in blocks on several threads are the rows of one
// thread, byte for byte, whatever the span's length against the blocks.
TEST(result, column_rows_on_threads_are_the_same_file) {
  pair_data t;
  t.rw_name.set("site.rwl");
  const int32_t first[] = {1300, 1450, 1800}, last[] = {1899, 1910, 1997};
  for (int32_t i = 1; i <= 3; i++) {
    series s;
    s.id.set("S" + std::to_string(i));
    s.first = first[i - 1];
    series_result r;
    for (int32_t y = first[i - 1]; y <= last[i - 1]; y++) {
      s.widths.push_back(0.01f * float((y * 7 + i) % 400));
      r.ba.push_back(0.001f * float(y % 977) * float(i));
      r.bai.push_back(-0.5f + 0.003f * float((y * 13) % 1000));
      r.radius.push_back(0.0f);
    }
    t.rw.all.push_back(s);
    t.result.series.push_back(r);
  }
  fio::memory_files files;
  fio::attach_files(&files);
  static fio::null_sink nowhere;
  fio::attach_console(nullptr, &nowhere);
  std::string one;
  thread_pool two(2), four(4);
  row_crew on_two(two), on_four(four);
  row_crew* crews[] = {nullptr, &on_two, &on_four};
  for (int32_t span : {255, 256, 257, 511, 698}) {
    t.rw.first = 1300;
    t.rw.last = 1300 + span - 1;
    for (int32_t threads : {1, 2, 4}) {
      result(t, result_layout::column, "r" + std::to_string(threads), crews[threads / 2]);
      const std::string& text = files.files["r" + std::to_string(threads)];
      if (threads == 1) one = text;
      EXPECT_EQ(text, one) << span << " years, " << threads << " threads";
    }
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), span + 2) << span;
  }
  fio::attach_console(nullptr, nullptr);
  fio::attach_files(nullptr);
}

}  // namespace
