#include <gtest/gtest.h>

#include <string>

#include "output/result.h"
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
