#include "output/result.h"

#include <cstdio>
#include <cstring>

#include "fmt/channel.h"
#include "fmt/io.h"
#include "output/decade_out.h"
#include "output/paths.h"
#include "output/rows.h"
#include "tables/channels.h"

using fmt::con;
using fmt::it;

namespace {

// Where the last path component begins.
size_t component(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == name.npos ? 0 : slash + 1;
}

// The name up to the first full stop or blank of its last path component:
// only that component is searched, so that files in different directories
// get results of their own.
std::string_view base_of(std::string_view name) {
  size_t cut = name.find_first_of(". ", component(name));
  return name.substr(0, cut == name.npos ? name.size() : cut);
}

}  // namespace

std::string result_path(std::string_view rw_name, std::string_view dir) {
  if (dir.empty()) return std::string(base_of(rw_name)) + "_BAI";
  return in_dir(dir, std::string(base_of(rw_name.substr(component(rw_name)))) + "_BAI");
}

std::string result_name(const name30& rw_name) {
  std::string base(base_of(rw_name.all()));
  std::string name = (base + "_BAI").substr(0, 30);
  // A 30-character name with no full stop would be replaced by its own
  // result: such a result keeps the whole suffix.
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name == rw_name.trim()) name = base + "_BAI";
  return name;
}

namespace {

void column(const run_tables& r, const pair_tables& p, int32_t k, int32_t threads) {
  const int32_t n = p.series_count;
  vec<fmt::text<35>, max_series> headings;
  for (int32_t i = 1; i <= n; i++) {
    char h[] = "________rrw ________ba ________bai ";
    for (int32_t j = 0; j < 8; j++) h[j] = h[12 + j] = h[23 + j] = p.series_id(i).c[j];
    headings(i).set(std::string_view(h, 35));
  }
  fmt::write(ch::result, fmt::fixed<"(1x,'Yr. ',1000(a))">(), {fmt::run(headings.data(), n)});
  // The row format carries the count of fields: 3 per series.
  char count[12];
  std::snprintf(count, sizeof count, "%4d", 3 * n);
  name30 row_format("(1x,i4,    f11.6)");
  std::memcpy(row_format.c + 7, count, 4);
  const fmt::program row = fmt::compile(row_format.all());
  column_rows(p, r.file_first_year(k), r.file_last_year(k), row, threads);
}

// Each series' increments from its second year on, in the decade layout.
void decade(const pair_tables& p) {
  vec<float, max_year> values;
  for (int32_t i = 1; i <= p.series_count; i++) {
    const int32_t f = p.series_first_year(i);
    for (int32_t j = 1; j <= p.series_last_year(i) - f; j++) values(j) = p.bai_table(i, f + j);
    decade_series(ch::result, p.series_id(i).c, f + 1, values.data(), p.series_ring_count(i) - 1);
  }
}

}  // namespace

void result(const run_tables& r, const pair_tables& p, int32_t k, int32_t threads) {
  result(r, p, k, result_name(r.rw_file_names(k)), threads);
}

void result(const run_tables& r, const pair_tables& p, int32_t k, const std::string& name,
            int32_t threads) {
  fmt::open_out(ch::result, name);
  // The name as shown: 30 columns, or all of a longer one.
  fmt::text<34> shown(name);
  std::string_view s = shown.all().substr(0, name.size() > 30 ? name.size() : 30);
  fmt::write(con, fmt::fixed<"(/1x,'Writing output to file : ',a)">(),
             {fmt::txt(s.data(), int32_t(s.size()))});
  if (r.output_layout == 1 || r.output_layout == 2) {
    fmt::write(ch::result, fmt::fixed<"(1x,a)">(), {it(r.rw_file_names(k))});
    if (r.output_layout == 1) column(r, p, k, threads);
    if (r.output_layout == 2) decade(p);
  }
  fmt::close(ch::result);
}
