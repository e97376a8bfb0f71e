/*
 * Reads an offset file and pairs its entries with the series of a ring-width file, by place or by
 * identifier. Both readers open the offsets channel, prepare a reader from the setup, take entries
 * until read_offset reports something other than done, and close the channel before returning.
 * Neither throws on a flawed entry: the flaw goes into the result, and mismatch_message later
 * turns the outcome of matching by identifier into one line.
 */
#include "input/offset_file.h"

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "model/channels.h"

namespace {

constexpr size_t named_extras = 1000;  // enough for any real file, bounded for any other

}  // namespace

offsets_read offsets_by_position(const offset_setup& s, const series_file& f,
                                 std::string_view path, offset_row row) {
  fio::open_in(ch::offsets, path);
  offset_reader rd = reader_for(s);
  offsets_read out;
  int32_t n = 1, got;
  for (;; n++) {
    offset_entry e;
    got = read_offset(rd, e);
    if (got != fio::done) break;
    // Entries past the series are counted, not kept.
    if (n <= f.count()) {
      // The bound on n keeps values no longer than the series list and the index n - 1 inside
      // f.all.
      out.values.push_back(offset_of(rd, e));
      check_offset(rd, e, n, f.all[size_t(n - 1)].id, out.flaw);
    }
    if (row) row(f, n, e);
  }
  // The loop leaves with n at the entry that was not read: after three good entries n is 4 and the
  // count 3.
  out.count = n - 1;
  fio::close(ch::offsets);
  if (got != fio::eof) out.why = rd.why;
  return out;
}

bool holds_flawed_offset(const offset_setup& s, std::string_view path) {
  // A run_end thrown while opening or reading is absorbed here, and the answer is then false.
  try {
    fio::run_channels channels;
    fio::open_in(ch::offsets, path);
    offset_reader rd = reader_for(s);
    offset_entry e;
    // An unreadable entry ends this loop just as the end of the file does, so entries after it are
    // not looked at.
    while (read_offset(rd, e) == fio::done)
      if (!offset_flaw_of(rd, e).empty()) return true;
  } catch (const fio::run_end&) {
  }
  return false;
}

offset_mismatch offsets_by_id(const offset_setup& s, const series_file& f, std::string_view path,
                              std::vector<offset>& values) {
  fio::open_in(ch::offsets, path);
  offset_reader rd = reader_for(s);
  offset_mismatch m;
  const int32_t n = f.count();
  std::vector<bool> given(size_t(n), false);
  // Filling every slot first means a series that gets no line still carries the run's method, with
  // zero values.
  values.assign(size_t(n), offset_of(rd, offset_entry{}));
  for (;;) {
    offset_entry e;
    int32_t got = read_offset(rd, e);
    if (got == fio::eof) break;
    if (got == fio::error) {
      m.bad_line = rd.lines > 0 ? rd.lines : 1;  // a format that does not parse fails at once
      m.why = rd.why;
      break;
    }
    // Series that share an identifier take its lines in their order.
    int32_t to = -1;
    // Given series are skipped, so with two series named A01 the first A01 line goes to the
    // earlier one, the second to the later, and a third becomes an extra.
    for (int32_t i = 0; i < n && to < 0; i++)
      if (!given[size_t(i)] && id_key(f.all[size_t(i)].id.all()) == id_key(e.id.all())) to = i;
    if (to >= 0) {
      check_offset(rd, e, to + 1, f.all[size_t(to)].id, m.flaw);
      values[size_t(to)] = offset_of(rd, e);
      given[size_t(to)] = true;
    } else {
      // The list stops growing at the cap while the count goes on, so the message can still tell
      // how many there were.
      if (m.extra.size() < named_extras) m.extra.push_back(e);
      m.extra_count++;
    }
  }
  fio::close(ch::offsets);
  // After a bad line the rest of the file is unread, so a series without values may not really be
  // missing and none is listed.
  if (m.bad_line == 0)
    for (int32_t i = 0; i < n; i++)
      if (!given[size_t(i)]) m.missing.push_back(i + 1);
  return m;
}

std::string mismatch_message(const offset_setup& st, const series_file& f, std::string_view rw,
                             std::string_view offsets, const offset_mismatch& m) {
  std::string s(offsets);
  // Found before the line that cannot be read, which ends the reading.
  if (m.flaw.found()) return flaw_message(offsets, m.flaw);
  if (m.bad_line > 0)
    return s + ", line " + std::to_string(m.bad_line) + ": " + m.why + " under the READ format " +
           std::string(name30(st.format).trim());
  if (m.none()) return "";
  if (!m.missing.empty()) {
    s += ": series of " + std::string(rw) + " without an offset:";
    for (size_t j = 0; j < m.missing.size(); j++)
      s += (j ? ", " : " ") + std::string(id_key(f.all[size_t(m.missing[j] - 1)].id.all()));
  }
  if (m.extra_count > 0) {
    s += m.missing.empty() ? ": offsets without a series:" : "; offsets without a series:";
    for (size_t j = 0; j < m.extra.size(); j++) {
      std::string_view id = id_key(m.extra[j].id.all());
      s += j ? ", " : " ";
      s += id.empty() ? "no identifier" : std::string(id);
      s += " (line " + std::to_string(m.extra[j].line) + ")";
    }
    // With 1003 extras, 1000 are named and the line ends in "and 3 more".
    if (size_t(m.extra_count) > m.extra.size())
      s += " and " + std::to_string(size_t(m.extra_count) - m.extra.size()) + " more";
  }
  return s;
}
