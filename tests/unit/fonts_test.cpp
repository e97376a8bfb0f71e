#include <gtest/gtest.h>
#include <cstdlib>
#include "run/fonts.h"

// The plotting library must find the fonts of this build, whatever the
// environment said before.
TEST(fonts, replace_values_already_set) {
  setenv("PLPLOT_LIB", "/elsewhere", 1);
  setenv("PGPLOT_DIR", "/elsewhere", 1);
  PLPLOT_fonts();
  EXPECT_STREQ(std::getenv("PLPLOT_LIB"), LORVAK_FONT_DIR);
  EXPECT_STREQ(std::getenv("PGPLOT_DIR"), LORVAK_FONT_DIR);
}
