#include "input/offset_line.h"

#include <string>

#include "fmt/channel.h"
#include "fmt/io.h"
#include "tables/channels.h"

namespace {

using rest_text = fmt::text<256>;

// The user's format as a group, followed by an A edit that takes whatever
// the line holds after the fields the format read. The format is the
// shortest beginning of the text that parses: a read ignores what follows
// its closing parenthesis, and so does this.
fmt::program with_rest(std::string_view user) {
  for (size_t n = 1; n <= user.size(); n++) {
    std::string_view head = user.substr(0, n);
    if (fmt::compile(head).err) continue;
    std::string group = "(";
    group.append(head).append(",a)");
    return fmt::compile(group);
  }
  return fmt::compile(user);  // its own error
}

// The identifier after the values: up to 8 characters (the width the
// ring-width file gives it) from the first non-blank one.
id8 named(const rest_text& rest) {
  std::string_view s = rest.all();
  size_t from = s.find_first_not_of(' ');
  if (from == s.npos) return id8();
  return id8(s.substr(from, 8));
}

bool blank(const fmt::record& rec) {
  for (int32_t j = 0; j < rec.len; j++)
    if (rec.s[j] != ' ') return false;
  return true;
}

}  // namespace

offset_reader reader_for(const run_tables& r) {
  offset_reader rd;
  rd.kind = r.offset_kind;
  rd.bark = r.offset_bark && r.offset_kind == diameter_kind;
  rd.ids = r.offset_ids;
  rd.form = rd.ids ? with_rest(r.offset_format.trim()) : fmt::compile(r.offset_format.all());
  return rd;
}

int32_t read_offset(offset_reader& rd, offset_entry& e) {
  // The values in the order of a line, by kind.
  fmt::item list[4];
  int32_t n = 0;
  switch (rd.kind) {
    case pith_kind:
      list[n++] = fmt::it(e.pith);
      break;
    case distance_kind:
      list[n++] = fmt::it(e.distance);
      break;
    case bakker_kind:
      list[n++] = fmt::it(e.pith);
      list[n++] = fmt::it(e.distance);
      list[n++] = fmt::it(e.diameter);
      break;
    default:
      list[n++] = fmt::it(e.diameter);
      if (rd.bark) list[n++] = fmt::it(e.bark);
      break;
  }
  fmt::source* src = fmt::in_channel(ch::offsets);
  if (!src) return fmt::error;
  if (!rd.ids) return fmt::read_from(*src, ch::offsets, rd.form, {list, size_t(n)}, fmt::on_both);
  // Values and identifier on one line; blank lines name nothing and are
  // passed over.
  rest_text rest;
  list[n++] = fmt::it(rest);
  if (rd.form.err) return fmt::error;
  fmt::record rec;
  do {
    fmt::rs got = src->next(rec);
    if (got == fmt::rs::end) return fmt::eof;
    rd.lines++;
    if (got == fmt::rs::fail) return fmt::error;
  } while (blank(rec));
  e.line = rd.lines;
  std::string_view line(rec.s, size_t(rec.len));
  // A format that looks for a second line finds none: that is a line that
  // does not hold what the format describes.
  if (fmt::read_internal(line, rd.form, {list, size_t(n)}, fmt::on_both) != fmt::done)
    return fmt::error;
  e.id = named(rest);
  return fmt::done;
}

void store_offset(const run_tables& r, pair_tables& t, int32_t i, const offset_entry& e) {
  switch (r.offset_kind) {
    case pith_kind:
      t.pith_estimates(i) = e.pith;
      break;
    case distance_kind:
      t.distances(i) = e.distance;
      break;
    case bakker_kind:
      t.pith_estimates(i) = e.pith;
      t.distances(i) = e.distance;
      t.diameters(i) = e.diameter;
      break;
    default:
      t.diameters(i) = e.diameter;
      if (r.offset_bark) t.bark(i) = e.bark;
      break;
  }
}

std::string_view id_key(std::string_view id) {
  size_t a = id.find_first_not_of(' ');
  if (a == id.npos) return {};
  return id.substr(a, id.find_last_not_of(' ') - a + 1);
}
