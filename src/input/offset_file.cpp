#include "input/offset_file.h"

#include "fmt/channel.h"
#include "fmt/io.h"
#include "tables/channels.h"

namespace {

constexpr size_t named_extras = 1000;  // enough for any real file, bounded for any other

}  // namespace

std::string offsets_by_position(const run_tables& r, pair_tables& t, std::string_view path,
                                offset_row row, offset_flaw* flaw) {
  fmt::open_in(ch::offsets, path);
  offset_reader rd = reader_for(r);
  int32_t n = 1, got;
  for (;; n++) {
    offset_entry e;
    got = read_offset(rd, e);
    if (got != fmt::done) break;
    if (n <= max_series) store_offset(r, t, n, e);
    if (flaw && n <= t.series_count) check_offset(rd, e, n, t.series_id(n), *flaw);
    if (row) row(t, n, e);
  }
  t.offset_count = n - 1;
  fmt::close(ch::offsets);
  return got == fmt::eof ? std::string() : rd.why;
}

offset_mismatch offsets_by_id(const run_tables& r, pair_tables& t, std::string_view path) {
  fmt::open_in(ch::offsets, path);
  offset_reader rd = reader_for(r);
  offset_mismatch m;
  vec<bool, max_series> given;
  for (int32_t i = 1; i <= t.series_count; i++) given(i) = false;
  t.offset_count = 0;
  for (;;) {
    offset_entry e;
    int32_t got = read_offset(rd, e);
    if (got == fmt::eof) break;
    if (got == fmt::error) {
      m.bad_line = rd.lines > 0 ? rd.lines : 1;  // a format that does not parse fails at once
      m.why = rd.why;
      break;
    }
    t.offset_count++;
    // Series that share an identifier take its lines in their order.
    int32_t to = 0;
    for (int32_t i = 1; i <= t.series_count && to == 0; i++)
      if (!given(i) && id_key(t.series_id(i).all()) == id_key(e.id.all())) to = i;
    if (to > 0) {
      check_offset(rd, e, to, t.series_id(to), m.flaw);
      store_offset(r, t, to, e);
      given(to) = true;
    } else {
      if (m.extra.size() < named_extras) m.extra.push_back(e);
      m.extra_count++;
    }
  }
  fmt::close(ch::offsets);
  if (m.bad_line == 0)
    for (int32_t i = 1; i <= t.series_count; i++)
      if (!given(i)) m.missing.push_back(i);
  return m;
}

std::string mismatch_message(const run_tables& r, const pair_tables& t, std::string_view rw,
                             std::string_view offsets, const offset_mismatch& m) {
  std::string s(offsets);
  // Found before the line that cannot be read, which ends the reading.
  if (m.flaw.found()) return flaw_message(offsets, m.flaw);
  if (m.bad_line > 0)
    return s + ", line " + std::to_string(m.bad_line) + ": " + m.why + " under the READ format " +
           std::string(r.offset_format.trim());
  if (m.none()) return "";
  if (!m.missing.empty()) {
    s += ": series of " + std::string(rw) + " without an offset:";
    for (size_t j = 0; j < m.missing.size(); j++)
      s += (j ? ", " : " ") + std::string(id_key(t.series_id(m.missing[j]).all()));
  }
  if (m.extra_count > 0) {
    s += m.missing.empty() ? ": offsets without a series:" : "; offsets without a series:";
    for (size_t j = 0; j < m.extra.size(); j++) {
      std::string_view id = id_key(m.extra[j].id.all());
      s += j ? ", " : " ";
      s += id.empty() ? "no identifier" : std::string(id);
      s += " (line " + std::to_string(m.extra[j].line) + ")";
    }
    if (size_t(m.extra_count) > m.extra.size())
      s += " and " + std::to_string(size_t(m.extra_count) - m.extra.size()) + " more";
  }
  return s;
}
