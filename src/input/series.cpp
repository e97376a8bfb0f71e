#include "input/series.h"

#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "input/rwformat.h"
#include "input/decade_file.h"
#include "input/trrw.h"
#include "model/channels.h"
#include "model/limits.h"

using fio::con;
using fio::it;

namespace {

// Values a series may hold when no limit is stated: far beyond any tree, and
// a bound on what a block's header can make the reader set aside.
constexpr int32_t most_values = 1 << 24;

[[noreturn]] void limit(std::string_view path, const id8* id, const std::string& what) {
  std::string m = " File " + std::string(path);
  if (id) m += ", series " + std::string(id->trim());
  fio::stop(m + ": " + what, 1);
}

std::string setting(int32_t value, const char* name) {
  return std::to_string(value) + " (build setting " + name + ")";
}

// Filing the series read, whatever the layout, refused before anything of it
// is kept when it lies beyond the limits.
struct filing {
  series_file& out;
  std::string_view path;
  const read_limits* limits;

  int32_t capacity() const { return limits ? limits->last_year : most_values; }

  void file(const id8& id, int32_t first, std::vector<float>& values, int32_t count, series_end e,
            int32_t decimals, const titles_inside& titles) {
    const int64_t last = int64_t(first) + count - 1;
    if (limits) {
      const read_limits& l = *limits;
      if (out.count() >= l.series)
        limit(path, nullptr, "more than " + std::to_string(l.series) + " series; the limit is " +
                                 setting(l.series, "LORVAK_MAX_SERIES"));
      if (count > l.last_year)
        limit(path, &id, "more than " + std::to_string(l.last_year) + " values; the limit is " +
                             setting(l.last_year, "LORVAK_MAX_YEAR"));
      if (first < 1 || first > l.last_year || last > l.last_year)
        limit(path, &id, "years " + std::to_string(first) + " to " + std::to_string(last) +
                             " lie outside the years 1 to " + setting(l.last_year, "LORVAK_MAX_YEAR"));
    } else if (count > most_values) {
      limit(path, &id, "more than " + std::to_string(most_values) + " values");
    } else if (last > INT32_MAX - 1) {
      limit(path, &id, "years " + std::to_string(first) + " to " + std::to_string(last) +
                           " lie past the last year a run can number");
    }
    series s;
    s.id = id;
    s.first = first;
    values.resize(size_t(count > 0 ? count : 0));
    s.widths = std::move(values);
    values = {};
    s.end = e;
    s.decimals = decimals;
    s.titles = titles;
    if (out.first >= first) out.first = first;
    if (out.last <= s.last()) out.last = s.last();
    out.all.push_back(std::move(s));
  }
};

// Every layout's series through one taker: identifiers kept to 8 characters,
// the written one handed on when asked for.
void read_file(filing& f, rwformat form, std::string_view name, std::vector<std::string>* written) {
  auto take = [&](rw_series& s) {
    f.file(id8(s.id), s.first, s.values, s.count, s.end, s.decimals, s.titles);
    if (written) written->emplace_back(form == rwformat::decade ? id8(s.id).trim() : s.id);
    return true;
  };
  if (form == rwformat::decade) {
    const decade_end e = read_decade(ch::rw, f.capacity(), take);
    f.out.dropped = e.dropped;
    if (e.dropped) f.out.dropped_id = id8(e.dropped_id);
    return;
  }
  rw_fault fault;
  if (!read_table(form, *fio::in_channel(ch::rw), f.capacity(), take, fault))
    fio::stop(fault_message(name, fault), 1);
}

}  // namespace

read_limits build_limits() { return {max_series, max_year}; }

series_file read_series(std::string_view path, const name30& shown, const read_limits* limits,
                        std::vector<std::string>* written, bool named_stops) {
  fio::write(con, fio::fixed<"(/1x,'READING INCREMENT FILE :> ',a)">(), {it(shown)});
  series_file out;
  fio::open_in_twice(ch::rw, path);
  // The layout is told from the first lines; the file is then read from its
  // start, from what was read: a pipe is read once.
  std::string foreign;
  const rwformat form = sniff(*fio::in_channel(ch::rw), named_stops ? &foreign : nullptr);
  if (!foreign.empty())
    fio::stop(" File " + std::string(path) + ": " + foreign +
                  ", in no layout lorvak reads (decade, Heidelberg, compact, CSV or TRiDaS ring "
                  "widths)",
              1);
  fio::rewind(ch::rw);
  filing f{out, path, limits};
  const trrw_stops_named naming(named_stops ? path : std::string_view());
  read_file(f, form, path, written);
  fio::close(ch::rw);
  fio::write(con, fio::fixed<"(/1x,'Total series read = ',i4)">(), {it(out.count())});
  return out;
}
