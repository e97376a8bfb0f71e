#include <gtest/gtest.h>
#include <memory>
#include "tables/tables.h"

TEST(tables, start_up_and_pair_reset) {
  auto t = std::make_unique<tables>();
  init_tables(*t);
  EXPECT_EQ(t->all_first_year, 99999);
  EXPECT_EQ(t->all_last_year, -99999);
  EXPECT_EQ(t->rw_file_names(50).all(), std::string(30, ' '));
  t->rw_table(3, 1850) = 1.5f;
  t->year_count_bai(2010) = 4;
  reset_pair(*t, 2);
  EXPECT_EQ(t->rw_table(3, 1850), 0.0f);
  EXPECT_EQ(t->year_count_bai(2010), 0);
  EXPECT_EQ(t->file_first_year(2), 9999);
  EXPECT_EQ(t->file_last_year(2), -9999);
  EXPECT_EQ(t->trrw_mode.all(), "MR");
}
