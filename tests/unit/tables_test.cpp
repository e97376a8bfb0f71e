/*
 * Checks the starting values of the run and pair tables, and what reset_pair clears and what it
 * leaves.
 */
#include <gtest/gtest.h>
#include <memory>
#include "tables/tables.h"

TEST(tables, start_up_and_pair_reset) {
  auto r = std::make_unique<run_tables>();
  auto p = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*p);
  // First above last makes an empty range; reset_pair gives file 2 one as well, with 9999 and
  // -9999.
  EXPECT_EQ(r->all_first_year, 99999);
  EXPECT_EQ(r->all_last_year, -99999);
  EXPECT_EQ(r->rw_file_names(max_files).all(), std::string(30, ' '));
  p->rw_table(3, 1850) = 1.5f;
  p->year_count_bai(max_year) = 4;
  p->series_id(7).set("KEPT");
  reset_pair(*r, *p, 2);
  EXPECT_EQ(p->rw_table(3, 1850), 0.0f);
  EXPECT_EQ(p->year_count_bai(max_year), 0);
  EXPECT_EQ(r->file_first_year(2), 9999);
  EXPECT_EQ(r->file_last_year(2), -9999);
  // Per-series entries outlive the pair: surplus offset rows show them.
  EXPECT_EQ(p->series_id(7).trim(), "KEPT");
}
