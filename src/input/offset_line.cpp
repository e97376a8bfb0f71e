#include "input/offset_line.h"

#include <cstring>

#include "files/channel.h"
#include "files/io.h"
#include "model/channels.h"

namespace {

// What a line names after the values: up to 8 characters (the width the
// ring-width file gives an identifier, blanks and all) from the first
// non-blank one. A first word only would take "AB 01A" and "AB 01B" for one
// series and could hand their values to each other.
id8 named(std::string_view rest) {
  size_t from = rest.find_first_not_of(' ');
  if (from == rest.npos) return id8();
  return id8(rest.substr(from, 8));
}

bool blank(const fio::record& rec) {
  for (int32_t j = 0; j < rec.len; j++)
    if (rec.s[j] != ' ') return false;
  return true;
}

}  // namespace

offset_reader reader_for(const offset_setup& s) {
  offset_reader rd;
  rd.kind = s.method;
  rd.bark = s.bark && s.method == offset_method::diameter;
  rd.ids = s.ids;
  rd.form = fio::compile(name30(s.format).all());
  return rd;
}

int32_t read_offset(offset_reader& rd, offset_entry& e) {
  // The values in the order of a line, by kind.
  fio::item list[3];
  size_t n = 0;
  switch (rd.kind) {
    case offset_method::pith:
      list[n++] = fio::it(e.pith);
      break;
    case offset_method::distance:
      list[n++] = fio::it(e.distance);
      break;
    case offset_method::bakker:
      list[n++] = fio::it(e.pith);
      list[n++] = fio::it(e.distance);
      list[n++] = fio::it(e.diameter);
      break;
    default:
      list[n++] = fio::it(e.diameter);
      if (rd.bark) list[n++] = fio::it(e.bark);
      break;
  }
  fio::source* src = fio::in_channel(ch::offsets);
  fio::result got;
  if (!rd.ids || !src || rd.form.err) {
    // Also the failures of a read before any line, with their messages.
    if (src) e.line = int32_t(src->lines + 1);
    got = src ? fio::read_from(*src, ch::offsets, rd.form, {list, n}, fio::on_both)
              : fio::read(ch::offsets, rd.form, {}, fio::on_both);
  } else {
    fio::record rec;
    do {
      fio::rs r = src->next(rec);
      if (r == fio::rs::end) return fio::eof;
      rd.lines++;
      if (r == fio::rs::fail) {
        rd.why = std::strerror(src->os_error());
        return fio::error;
      }
    } while (blank(rec));
    e.line = rd.lines;
    // A format that looks for a second line finds none: the line does not
    // hold what the format describes.
    got = fio::read_internal(std::string_view(rec.s, size_t(rec.len)), rd.form, {list, n},
                             fio::on_both);
    if (got == fio::eof) got.outcome = fio::error;
  }
  if (got == fio::error) rd.why = got.message;
  if (got != fio::done) return got;
  e.blank = fio::last_read().blank_fields > 0;
  e.id = named(fio::last_read().rest);
  return fio::done;
}

offset offset_of(const offset_reader& rd, const offset_entry& e) {
  offset o;
  o.method = rd.kind;
  switch (rd.kind) {
    case offset_method::pith:
      o.pith = e.pith;
      break;
    case offset_method::distance:
      o.distance = e.distance;
      break;
    case offset_method::bakker:
      o.pith = e.pith;
      o.distance = e.distance;
      o.diameter = e.diameter;
      break;
    case offset_method::diameter:
      o.diameter = e.diameter;
      o.under_bark = rd.bark;
      if (rd.bark) o.bark = e.bark;
      break;
  }
  o.blank = e.blank;
  o.mark = e.id;
  return o;
}

std::string_view id_key(std::string_view id) {
  size_t a = id.find_first_not_of(' ');
  if (a == id.npos) return {};
  return id.substr(a, id.find_last_not_of(' ') - a + 1);
}
