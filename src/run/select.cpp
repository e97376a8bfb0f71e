#include "run/select.h"

#include <string>

#include "fmt/channel.h"
#include "fmt/console.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "run/files.h"
#include "model/channels.h"
#include "model/limits.h"

using fmt::con;
using fmt::it;

namespace {

// Whatever a line holds past the 30 characters of a name: a name that goes
// on there names no file, since its first 30 characters may name another.
using beyond = fmt::text<4096>;

bool overlong(const beyond& rest) { return !rest.trim().empty(); }

// The message and pause for a name that names no file.
void not_found(const name30& name, bool list_rw, bool too_long = false) {
  fmt::write(con, fmt::fixed<"(/1x,'Can not find file ',a)">(), {it(name)});
  if (too_long) fmt::write(con, fmt::fixed<"(1x,'File names are limited to 30 characters')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'Please enter a new list file name')">(), {});
  if (list_rw) {
    fmt::write(con, fmt::fixed<"(1x,'or quit the program.')">(), {});
    fmt::pause(" Hit RETURN to continue");
  } else {
    fmt::write(con, fmt::fixed<"(1x,'or quit the program')">(), {});
    fmt::pause("            Hit RETURN to continue");
  }
}

// Reads a name; true when the answer goes on past its 30 characters.
bool ask(const fmt::program& prompt, name30& answer) {
  beyond rest;
  fmt::write(con, prompt, {});
  fmt::read(con, fmt::fixed<"(a,a)">(), {it(answer), it(rest)});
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
    bool rw_long = ask(fmt::fixed<"(/1x,'Ring-Width ListFile name :> ',$)">(), t.rw_list);
    bool off_long =
        ask(fmt::fixed<"(/1x,'Pith Estimate/Diameter ListFile name :> ',$)">(), t.offset_list);
    if (rw_long || !fmt::exists(t.rw_list.trim())) {
      not_found(t.rw_list, true, rw_long);
      continue;
    }
    if (off_long || !fmt::exists(t.offset_list.trim())) {
      not_found(t.offset_list, false, off_long);
      continue;
    }
    break;
  }
  fmt::open_in(ch::rw, t.rw_list.trim());
  fmt::open_in(ch::offsets, t.offset_list.trim());
  fmt::write(con, fmt::fixed<"(/1x,'Data Files                    Offset Files')">(), {});
  int32_t k = 1;
  for (;; k++) {
    name30 rwn, offn;
    beyond rest;
    int32_t got = fmt::read(ch::rw, fmt::fixed<"(a,a)">(), {it(rwn), it(rest)}, fmt::on_both);
    if (got == fmt::error) {
      fmt::write(con, fmt::fixed<"(/1x,'Error reading data file list ')">(), {});
      fmt::close(ch::rw);
      fmt::stop("", 1);
    }
    // The pairs end at the end of either list.
    if (got == fmt::eof) break;
    if (overlong(rest)) note_long(t.rw_list, k);
    got = fmt::read(ch::offsets, fmt::fixed<"(a,a)">(), {it(offn), it(rest)}, fmt::on_both);
    if (got == fmt::error) {
      fmt::write(con, fmt::fixed<"(/1x,'Error offset file list')">(), {});
      fmt::close(ch::offsets);
      fmt::stop("", 1);
    }
    if (got == fmt::eof) break;
    if (overlong(rest)) note_long(t.offset_list, k);
    if (k > max_files)
      too_many_pairs("List files " + std::string(t.rw_list.trim()) + " and " +
                     std::string(t.offset_list.trim()));
    fmt::write(con, fmt::fixed<"(1x,2a)">(), {it(rwn), it(offn)});
    t.rw_names.push_back(rwn);
    t.offset_names.push_back(offn);
  }
  fmt::close(ch::rw);
  fmt::close(ch::offsets);
}

void single(dialogue_answers& t) {
  t.rw_names.assign(1, name30());
  t.offset_names.assign(1, name30());
  for (;;) {
    bool too_long =
        ask(fmt::fixed<" (//1x,'Enter Raw Ring Width File  Name >   ',$)">(), t.rw_names[0]);
    if (too_long || !fmt::exists(t.rw_names[0].trim())) {
      not_found(t.rw_names[0], false, too_long);
      continue;
    }
    too_long = ask(fmt::fixed<"(/1x,'Enter Pith Estimate/Diameter File  Name >   ',$)">(),
                   t.offset_names[0]);
    if (too_long || !fmt::exists(t.offset_names[0].trim())) {
      not_found(t.offset_names[0], false, too_long);
      continue;
    }
    break;
  }
}

}  // namespace

dialogue_answers select() {
  dialogue_answers t;
  fmt::write(con, fmt::fixed<"(//1x,'Read file names from a list file?')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'Enter [t]rue or [f]alse > ',$)">(), {});
  bool from_lists = false;
  fmt::ld_read({it(from_lists)});
  if (from_lists)
    lists(t);
  else
    single(t);

  // Only 1 and 2 name a kind of offset file: anything else asks again.
  int32_t kind = 0;
  do {
    fmt::write(con, fmt::fixed<"(/1x,'Tell me something about your Pith Estimate/Diameter file')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [1] = Pith Estimate only')">(), {});
    fmt::write(con, fmt::fixed<"(1x,' [2] = Diameter only')">(), {});
    fmt::write(con, fmt::fixed<"(1x,'> ',$)">(), {});
    fmt::read(con, fmt::fixed<"(i1)">(), {it(kind)});
  } while (kind != 1 && kind != 2);
  t.offsets.method = kind == 1 ? offset_method::pith : offset_method::diameter;

  name30 format;
  fmt::write(con, fmt::fixed<"(/1x,'Enter Estimate/Diameter file READ format')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'e.g., (i2), (f6.3) etc.. > ',$)">(), {});
  fmt::read(con, fmt::fixed<"(a)">(), {it(format)});
  t.offsets.format = std::string(format.all());

  fmt::write(con, fmt::fixed<"(1x,'Select output file format')">(), {});
  fmt::write(con, fmt::fixed<"(1x,' [1] Column')">(), {});
  fmt::write(con, fmt::fixed<"(1x,' [2] Decade')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'> ',$)">(), {});
  int32_t layout = 0;
  fmt::read(con, fmt::fixed<"(i1)">(), {it(layout)});
  t.layout = layout_answer(layout);
  if (!long_line.empty()) fmt::stop(long_line, 1);
  return t;
}
