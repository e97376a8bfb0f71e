#include "run/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/channel.h"
#include "files/fail.h"
#include "output/result.h"
#include "output/summary.h"
#include "run/cli.h"
#include "model/channels.h"
#include "model/limits.h"

namespace {

// Why a file cannot be opened for reading, or 0. A FIFO is not waited for,
// nor opened: its writer, let through by an open and a close, would meet a
// pipe without a reader before the run reads it.
int unreadable(const std::string& name) {
  if (name.find('\0') != name.npos) return ENOENT;
  struct stat st;
  if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
    return ::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) == 0 ? 0 : errno;
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  ::close(fd);
  return err;
}

void readable(const std::string& name, const std::string& where = "") {
  if (int err = unreadable(name))
    usage_error("cannot read '" + name + "'" + where + ": " + std::strerror(err));
}

// The next name of a list, without trailing blanks as in the dialogue;
// false at the end of the list.
bool next_name(int32_t unit, const std::string& list, std::string& name) {
  fio::record rec;
  fio::rs got = fio::in_channel(unit)->next(rec);
  if (got == fio::rs::end) return false;
  if (got == fio::rs::fail)
    fio::stop(" File " + list + ": cannot be read: " + std::strerror(fio::in_channel(unit)->os_error()), 1);
  name.assign(rec.s, size_t(rec.len));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return true;
}

// With an offsets table there is no offset list: each ring-width file's
// offsets are the table; with the offsets the files record, the files.
void from_lists(const options& o, run_files& f) {
  const bool table = offsets_per_series(o);
  f.rw_list = o.files[0];
  f.offset_list = !table ? o.files[1] : o.offsets_table.empty() ? f.rw_list : o.offsets_table;
  readable(f.rw_list);
  readable(f.offset_list);
  fio::open_in(ch::rw, f.rw_list);
  if (!table) fio::open_in(ch::offsets, f.offset_list);
  for (int32_t line = 1;; line++) {
    pair_files p;
    const bool rw = next_name(ch::rw, f.rw_list, p.rw);
    if (table) p.offsets = o.offsets_table.empty() ? p.rw : o.offsets_table;
    const bool off = table ? rw : next_name(ch::offsets, f.offset_list, p.offsets);
    if (!rw && !off) break;
    if (rw != off)
      usage_error("the lists " + f.rw_list + " and " + f.offset_list + " differ in length: line " +
                  std::to_string(line) + " is only in " + (rw ? f.rw_list : f.offset_list));
    if (p.rw.empty()) usage_error("line " + std::to_string(line) + " of " + f.rw_list + " is empty");
    if (p.offsets.empty())
      usage_error("line " + std::to_string(line) + " of " + f.offset_list + " is empty");
    f.pairs.push_back(std::move(p));
  }
  fio::close(ch::rw);
  if (!table) fio::close(ch::offsets);
  for (size_t i = 0; i < f.pairs.size(); i++) {
    const std::string line = std::to_string(i + 1);
    readable(f.pairs[i].rw, " (" + f.rw_list + ", line " + line + ")");
    readable(f.pairs[i].offsets, " (" + f.offset_list + ", line " + line + ")");
  }
}

// Beside its ring-width file, unless that is a pipe, a FIFO or a device, or
// a name in /dev or /proc (/dev/stdin, a process substitution, whatever they
// lead to): its result then goes into the current directory, named after
// the last component, never into /dev.
std::string result_of(const std::string& rw, const std::string& dir) {
  struct stat st;
  const bool system_name = rw.rfind("/dev/", 0) == 0 || rw.rfind("/proc/", 0) == 0;
  if (dir.empty() && (system_name || (::stat(rw.c_str(), &st) == 0 && !S_ISREG(st.st_mode))))
    return result_path(rw.substr(rw.find_last_of('/') + 1), "");
  return result_path(rw, dir);
}

}  // namespace

void too_many_pairs(const std::string& what) {
  fio::stop(" " + what + ": more than " + std::to_string(max_files) + " file pairs; the limit is " +
                std::to_string(max_files) + " (build setting LORVAK_MAX_FILES)",
            1);
}

name30 shown_name(std::string_view path) {
  if (path.size() <= size_t(name30::size)) return name30(path);
  // The directory part goes first, as the file's own name tells more when only 30 characters fit.
  size_t slash = path.rfind('/');
  return name30(slash == path.npos ? path : path.substr(slash + 1));
}

run_files gather(const options& o) {
  run_files f;
  struct stat st;
  if (!o.output_dir.empty() && ::stat(o.output_dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
    usage_error("--output-dir '" + o.output_dir + "' is not a directory");
  if (!o.plots_dir.empty() && ::stat(o.plots_dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
    usage_error("--plots '" + o.plots_dir + "' is not a directory");
  if (o.lists) {
    from_lists(o, f);
  } else if (offsets_per_series(o)) {
    if (!o.offsets_table.empty()) readable(o.offsets_table);
    for (const std::string& rw : o.files) {
      readable(rw);
      f.pairs.push_back({rw, o.offsets_table.empty() ? rw : o.offsets_table, ""});
    }
  } else {
    for (size_t i = 0; i + 1 < o.files.size(); i += 2) {
      readable(o.files[i]);
      readable(o.files[i + 1]);
      f.pairs.push_back({o.files[i], o.files[i + 1], ""});
    }
  }
  for (pair_files& p : f.pairs) p.result = result_of(p.rw, o.output_dir);
  for (int32_t q = 1; q <= 3; q++) f.summary[q - 1] = summary_path(q, o.output_dir);
  return f;
}
