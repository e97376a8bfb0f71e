#include "output/result.h"

#include <cstdio>

#include "fmt/channel.h"
#include "fmt/io.h"
#include "input/trrw.h"

using fmt::con;
using fmt::it;

std::string result_name(const name30& rw_name) {
  std::string_view all = rw_name.all();
  // The base name ends at a full stop or blank of the last path component
  // only, so that files in different directories get results of their own.
  size_t slash = all.rfind('/');
  size_t from = slash == all.npos ? 0 : slash + 1;
  size_t cut = all.find_first_of(". ", from);
  std::string base(all.substr(0, cut == all.npos ? all.size() : cut));
  std::string name = (base + "_BAI").substr(0, 30);
  // A 30-character name with no full stop would be replaced by its own
  // result: such a result keeps the whole suffix.
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name == rw_name.trim()) name = base + "_BAI";
  return name;
}

namespace {

void column(tables& t, int32_t k) {
  const int32_t n = t.series_count;
  for (int32_t i = 1; i <= n; i++) {
    char h[] = "________rrw ________ba ________bai ";
    for (int32_t j = 0; j < 8; j++) h[j] = h[12 + j] = h[23 + j] = t.series_id(i).c[j];
    t.column_headings(i).set(std::string_view(h, 35));
  }
  fmt::write(16, fmt::fixed("(1x,'Yr. ',1000(a))"), {fmt::run(t.column_headings.data(), n)});
  char count[12];
  std::snprintf(count, sizeof count, "%4d", 3 * n);
  std::string form = "(1x,i4,    f11.6)";
  form.replace(7, 4, count, 4);
  t.row_format.set(form);
  const fmt::program row = fmt::compile(t.row_format.all());
  static float cells[3 * max_series];
  for (int32_t y = t.file_first_year(k); y <= t.file_last_year(k); y++) {
    for (int32_t i = 1; i <= n; i++) {
      cells[3 * i - 3] = t.rw_table(i, y);
      cells[3 * i - 2] = t.ba_table(i, y);
      cells[3 * i - 1] = t.bai_table(i, y);
    }
    fmt::write(16, row, {it(y), fmt::run(cells, 3 * n)});
  }
}

void decade(tables& t) {
  for (int32_t i = 1; i <= t.series_count; i++) {
    const int32_t f = t.series_first_year(i);
    for (int32_t j = 1; j <= t.series_last_year(i) - f; j++) t.trrw_values(j) = t.bai_table(i, f + j);
    t.trrw_mode.set("MW");
    int32_t start = f + 1, count = t.series_ring_count(i) - 1;
    trrw(max_year, t.series_id(i), start, count, t.trrw_values, t.trrw_counts, t.trrw_state, 16, 0,
         t.trrw_mode, t.trrw_line);
  }
}

}  // namespace

void result(tables& t, int32_t k) {
  std::string name = result_name(t.rw_file_names(k));
  t.result_file_name.set(name);
  fmt::open_out(16, name);
  // The name as shown: 30 columns, or all of a longer one.
  fmt::text<34> shown(name);
  std::string_view s = shown.all().substr(0, name.size() > 30 ? name.size() : 30);
  fmt::write(con, fmt::fixed("(/1x,'Writing output to file : ',a)"),
             {fmt::txt(s.data(), int32_t(s.size()))});
  if (t.output_layout == 1 || t.output_layout == 2) {
    fmt::write(16, fmt::fixed("(1x,a)"), {it(t.rw_file_names(k))});
    if (t.output_layout == 1) column(t, k);
    if (t.output_layout == 2) decade(t);
  }
  fmt::close(16);
}
