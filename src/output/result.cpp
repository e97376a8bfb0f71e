#include "output/result.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "files/channel.h"
#include "files/io.h"
#include "output/decade_out.h"
#include "output/paths.h"
#include "output/year_edit.h"
#include "output/rows.h"
#include "model/channels.h"

using fio::con;
using fio::it;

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

void column(const pair_data& p, row_crew* rows) {
  const int32_t n = p.rw.count();
  std::vector<fio::text<35>> headings(static_cast<size_t>(n) + 1);  // one spare: never empty
  for (int32_t i = 0; i < n; i++) {
    char h[] = "________rrw ________ba ________bai ";
    for (int32_t j = 0; j < 8; j++) h[j] = h[12 + j] = h[23 + j] = p.rw.all[size_t(i)].id.c[j];
    headings[size_t(i)].set(std::string_view(h, 35));
  }
  // One record of headings and one a row, however many series there are.
  if (n <= 1000) {
    fio::write(ch::result, fio::fixed<"(1x,'Yr. ',1000(a))">(), {fio::run(headings.data(), n)});
  } else {
    const fio::program heading = fio::compile("(1x,'Yr. '," + std::to_string(n) + "(a))");
    fio::write(ch::result, heading, {fio::run(headings.data(), n)});
  }
  // The row format carries the count of fields: 3 per series.
  char count[16];
  std::snprintf(count, sizeof count, "%4d", 3 * n);
  const fio::program row = fio::compile("(" + year_edit(p.rw.first, 5) + "," + std::string(count) + "f11.6)");
  column_rows(p, p.rw.first, p.rw.last, row, rows);
}

// Each series' increments from its second year on, in the decade layout.
void decade(const pair_data& p) {
  for (size_t i = 0; i < p.rw.all.size(); i++) {
    const series& s = p.rw.all[i];
    if (s.rings() < 2) continue;
    decade_series(ch::result, s.id.c, s.first + 1, p.result.series[i].bai.data() + 1, s.rings() - 1);
  }
}

}  // namespace

void result(const pair_data& p, result_layout layout, const std::string& name, row_crew* rows) {
  fio::open_out(ch::result, name);
  // The name as shown: 30 columns, or all of a longer one.
  fio::text<34> shown(name);
  std::string_view s = shown.all().substr(0, name.size() > 30 ? name.size() : 30);
  fio::write(con, fio::fixed<"(/1x,'Writing output to file : ',a)">(),
             {fio::txt(s.data(), int32_t(s.size()))});
  if (layout != result_layout::none) {
    fio::write(ch::result, fio::fixed<"(1x,a)">(), {it(p.rw_name)});
    if (layout == result_layout::column) column(p, rows);
    if (layout == result_layout::decade) decade(p);
  }
  fio::close(ch::result);
}
