/*
 * Asks on the console for everything a run needs and returns it as one value. The names come
 * either from two list files read in step (lists) or from two typed answers (single); the kind of
 * offset file, its read format and the output layout follow. A name that is too long or names no
 * file is asked again when typed. One found inside a list is kept in long_line instead, and select
 * stops on it after the last question.
 */
#include "run/select.h"

#include <string>

#include "files/channel.h"
#include "files/console.h"
#include "files/fail.h"
#include "files/io.h"
#include "run/files.h"
#include "model/channels.h"
#include "model/limits.h"

using fio::con;
using fio::it;

namespace {

// Whatever a line holds past the 30 characters of a name: a name that goes
// on there names no file, since its first 30 characters may name another.
using beyond = fio::text<4096>;

// Blanks after the name do not count: a 31-character name leaves one character here and is too
// long, a 30-character name followed by blanks is not.
bool overlong(const beyond& rest) { return !rest.trim().empty(); }

// The message and pause for a name that names no file.
void not_found(const name30& name, bool list_rw, bool too_long = false) {
  fio::write(con, fio::fixed<"(/1x,'Can not find file ',a)">(), {it(name)});
  if (too_long) fio::write(con, fio::fixed<"(1x,'File names are limited to 30 characters')">(), {});
  fio::write(con, fio::fixed<"(1x,'Please enter a new list file name')">(), {});
  // The branches differ only in a full stop and the blanks before the pause. Only the ring-width
  // list passes true; single passes false for both its names.
  if (list_rw) {
    fio::write(con, fio::fixed<"(1x,'or quit the program.')">(), {});
    fio::pause(" Hit RETURN to continue");
  } else {
    fio::write(con, fio::fixed<"(1x,'or quit the program')">(), {});
    fio::pause("            Hit RETURN to continue");
  }
}

// Reads a name; true when the answer goes on past its 30 characters.
bool ask(const fio::program& prompt, name30& answer) {
  beyond rest;
  fio::write(con, prompt, {});
  // An A without a width takes the length of its item: the first 30 characters go to answer, what
  // follows to rest.
  fio::read(con, fio::fixed<"(a,a)">(), {it(answer), it(rest)});
  return overlong(rest);
}

// The first list line that holds a name longer than 30 characters; the run
// stops on it once the dialogue is over.
std::string long_line;

void note_long(const name30& list, int32_t line) {
  if (!long_line.empty()) return;
  long_line = " List file " + std::string(list.trim()) + ", line " + std::to_string(line) +
              ": the name is longer than 30 characters; names are limited to 30 characters";
}

void lists(dialogue_answers& t) {
  for (;;) {
    // Both names are asked before either is checked, so a fault in one asks for both again.
    bool rw_long = ask(fio::fixed<"(/1x,'Ring-Width ListFile name :> ',$)">(), t.rw_list);
    bool off_long =
        ask(fio::fixed<"(/1x,'Pith Estimate/Diameter ListFile name :> ',$)">(), t.offset_list);
    if (rw_long || !fio::exists(t.rw_list.trim())) {
      not_found(t.rw_list, true, rw_long);
      continue;
    }
    if (off_long || !fio::exists(t.offset_list.trim())) {
      not_found(t.offset_list, false, off_long);
      continue;
    }
    break;
  }
  fio::open_in(ch::rw, t.rw_list.trim());
  fio::open_in(ch::offsets, t.offset_list.trim());
  fio::write(con, fio::fixed<"(/1x,'Data Files                    Offset Files')">(), {});
  // k is the line number in both lists, counted from 1, and so also the number of the pair.
  int32_t k = 1;
  for (;; k++) {
    name30 rwn, offn;
    beyond rest;
    int32_t got = fio::read(ch::rw, fio::fixed<"(a,a)">(), {it(rwn), it(rest)}, fio::on_both);
    if (got == fio::error) {
      fio::write(con, fio::fixed<"(/1x,'Error reading data file list ')">(), {});
      fio::close(ch::rw);
      fio::stop("", 1);
    }
    // The pairs end at the end of either list.
    if (got == fio::eof) break;
    // Tested before the next read, which puts the offset line's remainder into the same rest.
    if (overlong(rest)) note_long(t.rw_list, k);
    got = fio::read(ch::offsets, fio::fixed<"(a,a)">(), {it(offn), it(rest)}, fio::on_both);
    if (got == fio::error) {
      fio::write(con, fio::fixed<"(/1x,'Error offset file list')">(), {});
      fio::close(ch::offsets);
      fio::stop("", 1);
    }
    // The ring-width name read in this round is dropped: 5 data files against 3 offset files give
    // 3 pairs.
    if (got == fio::eof) break;
    if (overlong(rest)) note_long(t.offset_list, k);
    // Tested only after both reads succeed, so lists of exactly max_files pairs pass: the next
    // round meets the end of a list first.
    if (k > max_files)
      too_many_pairs("List files " + std::string(t.rw_list.trim()) + " and " +
                     std::string(t.offset_list.trim()));
    fio::write(con, fio::fixed<"(1x,2a)">(), {it(rwn), it(offn)});
    t.rw_names.push_back(rwn);
    t.offset_names.push_back(offn);
  }
  fio::close(ch::rw);
  fio::close(ch::offsets);
}

void single(dialogue_answers& t) {
  // One blank entry in each gives ask a name to fill. The list names stay blank, which tells
  // guard_dialogue that no lists were used.
  t.rw_names.assign(1, name30());
  t.offset_names.assign(1, name30());
  // The ring-width name is checked before the offset name is asked, but a bad offset name starts
  // again from the ring-width one.
  for (;;) {
    bool too_long =
        ask(fio::fixed<" (//1x,'Enter Raw Ring Width File  Name >   ',$)">(), t.rw_names[0]);
    if (too_long || !fio::exists(t.rw_names[0].trim())) {
      not_found(t.rw_names[0], false, too_long);
      continue;
    }
    too_long = ask(fio::fixed<"(/1x,'Enter Pith Estimate/Diameter File  Name >   ',$)">(),
                   t.offset_names[0]);
    if (too_long || !fio::exists(t.offset_names[0].trim())) {
      not_found(t.offset_names[0], false, too_long);
      continue;
    }
    break;
  }
}

}  // namespace

dialogue_answers select() {
  dialogue_answers t;
  fio::write(con, fio::fixed<"(//1x,'Read file names from a list file?')">(), {});
  fio::write(con, fio::fixed<"(1x,'Enter [t]rue or [f]alse > ',$)">(), {});
  bool from_lists = false;
  fio::ld_read({it(from_lists)});
  if (from_lists)
    lists(t);
  else
    single(t);

  // Only 1 and 2 name a kind of offset file: anything else asks again.
  int32_t kind = 0;
  do {
    fio::write(con, fio::fixed<"(/1x,'Tell me something about your Pith Estimate/Diameter file')">(), {});
    fio::write(con, fio::fixed<"(1x,' [1] = Pith Estimate only')">(), {});
    fio::write(con, fio::fixed<"(1x,' [2] = Diameter only')">(), {});
    fio::write(con, fio::fixed<"(1x,'> ',$)">(), {});
    // I1 reads one column, so an answer of 12 counts as 1, while 3 brings the question back.
    fio::read(con, fio::fixed<"(i1)">(), {it(kind)});
  } while (kind != 1 && kind != 2);
  t.offsets.method = kind == 1 ? offset_method::pith : offset_method::diameter;

  name30 format;
  fio::write(con, fio::fixed<"(/1x,'Enter Estimate/Diameter file READ format')">(), {});
  fio::write(con, fio::fixed<"(1x,'e.g., (i2), (f6.3) etc.. > ',$)">(), {});
  fio::read(con, fio::fixed<"(a)">(), {it(format)});
  // The whole 30 characters are passed on, blanks included, where file names are trimmed.
  t.offsets.format = std::string(format.all());

  fio::write(con, fio::fixed<"(1x,'Select output file format')">(), {});
  fio::write(con, fio::fixed<"(1x,' [1] Column')">(), {});
  fio::write(con, fio::fixed<"(1x,' [2] Decade')">(), {});
  fio::write(con, fio::fixed<"(1x,'> ',$)">(), {});
  int32_t layout = 0;
  fio::read(con, fio::fixed<"(i1)">(), {it(layout)});
  // Asked once, unlike the kind of offset file: whatever number was read goes to layout_answer.
  t.layout = layout_answer(layout);
  // Stops before the answers are returned, so no pair is worked on when a list holds a name that
  // is too long.
  if (!long_line.empty()) fio::stop(long_line, 1);
  return t;
}
