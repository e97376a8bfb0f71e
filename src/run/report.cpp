#include "run/report.h"

#include <unistd.h>

#include <cerrno>

#include "files/channel.h"
#include "files/signals.h"
#include "run/progress.h"

using fio::it;

namespace {

// Each record written at once, so that nothing waits in a buffer when the
// run ends.
struct line_writer final : fio::sink {
  int fd;
  int err = 0;
  std::string line;
  explicit line_writer(int f) : fd(f) {}
  bool put(const char* s, int32_t len, bool end_line) override {
    fio::speaking now;
    line.assign(s, size_t(len));
    if (end_line) line += '\n';
    progress_before_line(fd);
    bool ok = true;
    size_t done = 0;
    while (done < line.size()) {
      ssize_t n = ::write(fd, line.data() + done, line.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        ok = false;
        break;
      }
      done += size_t(n);
    }
    progress_after_line(fd);
    return ok;
  }
  int os_error() const override { return err; }
};

line_writer out(1), err(2);

fio::item text(const std::string& s) { return fio::txt(s.data(), int32_t(s.size())); }

// A count or a year in four columns as I4 writes it, and in as many as it
// needs where four are too few (10,000 series, years before -999), where I4
// would write asterisks.
std::string four(int32_t v) {
  std::string s = std::to_string(v);
  return s.size() < 4 ? std::string(4 - s.size(), ' ') + s : s;
}

}  // namespace

void say(const fio::program& f, fio::items list) {
  fio::write_to(out, fio::con, f, {list.begin(), list.size()});
}

void warn(const std::string& what) {
  fio::items list = {text(what)};
  fio::write_to(err, fio::con, fio::fixed<"('lorvak: warning: ',a)">(), {list.begin(), list.size()});
}

void report_pair(int32_t series, int32_t first, int32_t last, const std::string& rw,
                 const std::string& result, int32_t plots) {
  std::string more = plots < 0 ? "" : ", " + std::to_string(plots) + (plots == 1 ? " plot" : " plots");
  const std::string n = four(series), from = four(first), to = four(last);
  if (series > 0)
    say(fio::fixed<"(a,' series ',a,'-',a,2x,a,' -> ',a,a)">(),
        {text(n), text(from), text(to), text(rw), text(result), text(more)});
  else
    say(fio::fixed<"(a,' series',12x,a,' -> ',a,a)">(), {text(n), text(rw), text(result), text(more)});
}

void report_summary(const std::string (&names)[3], const std::string& means) {
  std::string more = means.empty() ? "" : ", " + means;
  say(fio::fixed<"('summary files: ',a,', ',a,', ',a,a)">(),
      {text(names[0]), text(names[1]), text(names[2]), text(more)});
}
