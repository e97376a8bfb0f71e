/*
 * Draws one status line in place on a terminal and takes it away while other lines are printed
 * there. pair_done counts the pairs and draws at a limited rate; draw and erase share width_, the
 * length of the text on the screen, 0 when there is none. Printing code calls progress_before_line
 * and progress_after_line around its line, which find the object through current.
 */
#include "run/progress.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "files/fail.h"

namespace {

constexpr double after = 1.0;     // seconds before the line first shows
constexpr double between = 0.25;  // the least time between two drawings

std::atomic<progress*> current{nullptr};

double steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// 3725 seconds give "1:02:05" and 125 give "2:05"; fractions are cut off.
std::string clock_time(double seconds) {
  const long s = long(seconds);
  char b[32];
  if (s >= 3600)
    std::snprintf(b, sizeof b, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
  return b;
}

// Whether a line written to fd shows on the terminal the progress line is
// drawn on.
bool same_terminal(int fd, int drawn_on) {
  if (fd == drawn_on) return true;
  struct stat a, b;
  // Two descriptors can be opened apart on one terminal, so the device numbers decide; isatty
  // keeps files and pipes out.
  return isatty(fd) && fstat(fd, &a) == 0 && fstat(drawn_on, &b) == 0 && a.st_rdev == b.st_rdev;
}

void erase_at_end() {
  if (progress* p = current.load()) p->before_line();
}

}  // namespace

progress::progress(int32_t pairs, bool shown, int fd, clock now)
    : fd_(fd), shown_(shown && pairs > 0), now_(now ? std::move(now) : clock(steady_seconds)),
      pairs_(pairs), start_(now_()) {
  if (!shown_) return;
  current.store(this);
  fio::set_before_end_text(erase_at_end);
}

progress::~progress() {
  if (!shown_) return;
  erase();
  fio::set_before_end_text(nullptr);
  current.store(nullptr);
}

std::string progress::text(int32_t done, int32_t pairs, int64_t series, double seconds) {
  std::string t = "lorvak: " + std::to_string(done) + " of " + std::to_string(pairs) + " pairs, " +
                  std::to_string(series) + " series, " + clock_time(seconds);
  // 3 of 12 pairs in 90 seconds: 90 * 9 / 3 = 270, so "about 4:30 left". With none done there is
  // no rate to go by.
  if (done > 0 && done < pairs)
    t += ", about " + clock_time(seconds * double(pairs - done) / double(done)) + " left";
  return t;
}

void progress::pair_done(int32_t series) {
  if (!shown_) return;
  done_++;
  series_ += series;
  if (done_ >= pairs_) {
    erase();
    shown_ = false;
    return;
  }
  const double t = now_();
  // A negative drawn_at_ stands for not drawn yet. After a first drawing at 1.1 seconds the next
  // comes at 1.35 or later.
  if (t - start_ >= after && (drawn_at_ < 0 || t - drawn_at_ >= between)) draw();
}

void progress::before_line() {
  if (!shown_ || width_ == 0) return;
  erase();
  // Set only when a drawn line was taken away, so that after_line does not bring up one that was
  // not showing.
  hidden_ = true;
}

void progress::after_line() {
  if (!shown_ || !hidden_) return;
  hidden_ = false;
  draw();
}

void progress::draw() {
  std::string t = text(done_, pairs_, series_, now_() - start_);
  // Within the terminal's width: a line that wraps is not redrawn in place.
  struct winsize ws;
  if (ioctl(fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 1 && t.size() >= ws.ws_col)
    t.resize(size_t(ws.ws_col) - 1);
  const size_t shown = t.size();
  // The spaces cover what a longer earlier text left; width_ then takes the length without them.
  if (t.size() < width_) t.append(width_ - t.size(), ' ');
  t.insert(t.begin(), '\r');
  put(t);
  width_ = shown;
  drawn_at_ = now_();
}

void progress::erase() {
  if (width_ == 0) return;
  std::string blank(width_ + 2, ' ');
  blank.front() = blank.back() = '\r';
  put(blank);
  width_ = 0;
}

void progress::put(const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(fd_, s.data() + done, s.size() - done);
    // A signal came before anything was written: the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A terminal that went away: nothing more is drawn.
      shown_ = false;
      return;
    }
    done += size_t(n);
  }
}

void progress_before_line(int fd) {
  progress* p = current.load();
  if (p && same_terminal(fd, p->fd())) p->before_line();
}

void progress_after_line(int fd) {
  progress* p = current.load();
  if (p && same_terminal(fd, p->fd())) p->after_line();
}
