#include "plot/render.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <plplot/plplot.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "fmt/channel.h"
#include "fmt/io.h"
#include "plot/calls.h"
#include "plot/draw.h"

namespace {

void say(const fmt::program& f, const std::string& what) {
  fmt::write(fmt::con, f, {fmt::txt(what.data(), int32_t(what.size()))});
}

int reason_fd = -1;

// PLplot's fatal errors call this first; leaving at once keeps PLplot from
// printing its abort text and the child from running the parent's exit
// handlers. The message goes to the parent for its one-line report.
int child_exit(const char* message) {
  if (message) {
    ssize_t n = ::write(reason_fd, message, std::strlen(message));
    (void)n;
  }
  _exit(1);
}

// A display server that is busy with connections coming and going (a virtual
// one in tests, above all) refuses some for a moment: a few tries, 50 ms apart.
Display* open_display() {
  for (int i = 0; i < 20; i++) {
    if (Display* d = XOpenDisplay(nullptr)) return d;
    ::usleep(50000);
  }
  return nullptr;
}

bool device_available(const std::string& name) {
  static const char* menus[128];
  static const char* names[128];
  const char** m = menus;
  const char** d = names;
  int count = 128;
  plgDevs(&m, &d, &count);
  for (int i = 0; i < count && i < 128; i++)
    if (names[i] && name == names[i]) return true;
  return false;
}

[[noreturn]] void child(int fd, const plot_settings& s, const plot_points& p, int32_t kind,
                        std::string_view title, std::string_view file) {
  // PLplot reads the console for an unknown device or a missing file name;
  // here it reads nothing and the parent's unread answers stay where they are.
  int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  reason_fd = fd;
  plsexit(child_exit);
  std::string dev = device_name(s.device);
  if (!device_available(dev)) {
    std::string m = "PLplot has no device \"" + dev + "\"";
    child_exit(m.c_str());
  }
  // Held, unused, until the child ends: PLplot's own connection then follows
  // one that the server has just accepted.
  if (s.device == "Mac1" && !open_display()) child_exit("no display can be opened");
  draw(plplot_calls(), s, p, kind, title, file);
  std::fflush(nullptr);
  _exit(0);
}

std::string outcome(int status, const std::string& reason) {
  if (!reason.empty()) return reason;
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    const char* name = strsignal(sig);
    return "plotting ended by signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : "");
  }
  return "plotting ended with exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

void render(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
            std::string_view file) {
  static const fmt::program no_points = fmt::compile("(15x,'No values in this span: nothing to plot')");
  static const fmt::program no_display =
      fmt::compile("(15x,'No display can be opened: the plot is not shown')");
  static const fmt::program failed = fmt::compile("(15x,'The plot could not be drawn: ',a)");

  if (p.n < 1) {
    fmt::write(fmt::con, no_points, {});
    return;
  }
  if (const plot_calls* calls = test_calls()) {
    draw(*calls, s, p, kind, title, file);
    return;
  }
  // Kept open while the child draws, so that the server sees fewer
  // connections come and go.
  Display* d = nullptr;
  if (s.device == "Mac1") {
    d = open_display();
    if (!d) {
      fmt::write(fmt::con, no_display, {});
      return;
    }
  }
  struct closer {
    Display* d;
    ~closer() {
      if (d) XCloseDisplay(d);
    }
  } held{d};

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    say(failed, std::string("no pipe to the drawing (") + std::strerror(errno) + ")");
    return;
  }
  fmt::flush_console();
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    say(failed, std::string("no process for the drawing (") + std::strerror(errno) + ")");
    return;
  }
  if (pid == 0) {
    ::close(fds[0]);
    child(fds[1], s, p, kind, title, file);
  }
  ::close(fds[1]);
  std::string reason;
  char buf[256];
  for (;;) {
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n > 0) {
      if (reason.size() < 1000) reason.append(buf, size_t(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  // One line: the reason without line ends.
  for (char& c : reason)
    if (c == '\n' || c == '\r') c = ' ';
  while (!reason.empty() && reason.back() == ' ') reason.pop_back();
  say(failed, outcome(status, reason));
}
