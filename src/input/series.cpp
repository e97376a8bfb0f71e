#include "input/series.h"

#include <string>

#include "fmt/channel.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "input/rwformat.h"
#include "input/trrw.h"
#include "tables/channels.h"

using fmt::con;
using fmt::it;

namespace {

[[noreturn]] void limit(std::string_view path, const id8* id, const std::string& what) {
  std::string m = " File " + std::string(path);
  if (id) m += ", series " + std::string(id->trim());
  fmt::stop(m + ": " + what, 1);
}

std::string setting(int32_t value, const char* name) {
  return std::to_string(value) + " (build setting " + name + ")";
}

// Filing the series read, whatever the layout: series n of pair k, refused
// before anything of it is stored when it lies beyond the tables.
struct filing {
  run_tables& r;
  pair_tables& p;
  int32_t k;
  std::string_view path;
  int32_t lo = 9999, hi = -9999;

  void file(const id8& id, int32_t first, int32_t count, const float* values, series_end e) {
    const int32_t n = p.series_count;
    if (n > max_series)
      limit(path, nullptr, "more than " + std::to_string(max_series) + " series; the limit is " +
                               setting(max_series, "LORVAK_MAX_SERIES"));
    if (count > max_year)
      limit(path, &id, "more than " + std::to_string(max_year) + " values; the limit is " +
                           setting(max_year, "LORVAK_MAX_YEAR"));
    const int64_t last = int64_t(first) + count - 1;
    if (first < 1 || first > max_year || last > max_year)
      limit(path, &id, "years " + std::to_string(first) + " to " + std::to_string(last) +
                           " lie outside the years 1 to " + setting(max_year, "LORVAK_MAX_YEAR"));
    p.series_id(n) = id;
    p.series_first_year(n) = first;
    p.series_ring_count(n) = count;
    p.series_ends(n) = e;
    p.series_last_year(n) = first + count - 1;
    for (int32_t y = first, j = 0; y <= p.series_last_year(n); y++, j++)
      p.rw_table(n, y) = values[j];
    if (lo >= first) lo = r.file_first_year(k) = first;
    if (hi <= p.series_last_year(n)) hi = r.file_last_year(k) = p.series_last_year(n);
    p.series_count++;
  }
};

void read_decade(filing& f, std::vector<std::string>* written) {
  pair_tables& p = f.p;
  vec<float, max_year> values;
  int32_t state = 0;
  line80 line;
  for (;;) {
    // Read into scratch entries, so that a series past the tables is refused
    // before anything of it is stored.
    id8 id;
    int32_t first = 0, count = 0;
    const int32_t n = p.series_count;
    if (n <= max_series) {
      id = p.series_id(n);
      first = p.series_first_year(n);
      count = p.series_ring_count(n);
    }
    const series_end e = trrw_read(max_year, id, first, count, values, state, ch::rw, line);
    if (state == -999) {
      // A series that the end of the file cut off is dropped; batch runs say so.
      p.dropped = e == series_end::cut_off;
      if (p.dropped) p.dropped_id = id;
      break;
    }
    f.file(id, first, count, values.data(), e);
    if (written) written->emplace_back(id.trim());
  }
}

void read_other(filing& f, rwformat form, std::string_view name, std::vector<std::string>* written) {
  rw_fault fault;
  auto take = [&](const rw_series& s) {
    f.file(id8(s.id), s.first, s.count, s.values.data(), series_end::ok);
    if (written) written->push_back(s.id);
    return true;
  };
  if (!read_table(form, *fmt::in_channel(ch::rw), max_year, take, fault))
    fmt::stop(fault_message(name, fault), 1);
}

}  // namespace

void read_series(run_tables& r, pair_tables& p, int32_t k, std::vector<std::string>* written) {
  read_series(r, p, k, r.rw_file_names(k).trim(), written);
}

void read_series(run_tables& r, pair_tables& p, int32_t k, std::string_view name,
                 std::vector<std::string>* written) {
  reset_pair(r, p, k);
  file_series(r, p, k, name, written);
}

void file_series(run_tables& r, pair_tables& p, int32_t k, std::string_view name,
                 std::vector<std::string>* written) {
  fmt::write(con, fmt::fixed<"(/1x,'READING INCREMENT FILE :> ',a)">(), {it(r.rw_file_names(k))});
  p.series_count = 1;
  p.dropped = false;
  fmt::open_in_twice(ch::rw, name);
  // The layout is told from the first lines; the file is then read from its start.
  const rwformat form = sniff(*fmt::in_channel(ch::rw));
  fmt::rewind(ch::rw);
  filing f{r, p, k, name};
  if (form == rwformat::decade)
    read_decade(f, written);
  else
    read_other(f, form, name, written);
  p.series_count--;
  fmt::close(ch::rw);
  fmt::write(con, fmt::fixed<"(/1x,'Total series read = ',i4)">(), {it(p.series_count)});
}

std::vector<std::pair<int32_t, int32_t>> same_ids(const pair_tables& p) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t i = 1; i <= p.series_count; i++)
    for (int32_t j = i + 1; j <= p.series_count; j++)
      if (p.series_id(i).all() == p.series_id(j).all()) out.emplace_back(i, j);
  return out;
}
