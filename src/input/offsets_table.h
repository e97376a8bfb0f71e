// The offsets a lab keeps in a spreadsheet: a CSV table with a header row and
// one row per series, its columns found by name. Read into rows of values;
// matching them to the series of the ring-width files is offsets_match's job.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "files/records.h"

// What is wrong with an offsets table, and where: the table's name, its line
// and its column (0 and empty where there is none to name).
struct table_fault : std::runtime_error {
  std::string file;
  int32_t line;
  std::string column;
  table_fault(std::string file_name, int32_t line_no, std::string column_name, const std::string& what);
};
// The one line that ends the run: " File T, line N, column C: what".
std::string fault_line(const table_fault& f);

struct offsets_row {
  int32_t line = 0;    // in the table
  std::string series;  // as written, without the blanks around it
  std::string file;    // empty: any ring-width file
  std::string tree;    // empty: none given
  std::optional<int32_t> pith_rings, po;
  std::optional<float> d2pith_mm, diameter_cm, bark_cm;
};

struct offsets_table {
  std::string name;
  bool has_file = false, has_tree = false;  // the optional columns are there
  std::vector<offsets_row> rows;            // rows that are not blank, in order
};

// Comma-separated, or semicolon-separated with a decimal comma; fields may be
// quoted. An empty cell or NA is no value. Throws table_fault for no series
// column, a column given twice, a value that is not a number, a negative
// one, a row without a series.
offsets_table read_offsets_table(std::string_view name, fio::source& src);
