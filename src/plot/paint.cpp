#include "plot/paint.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <plplot/plplot.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "files/channel.h"
#include "plot/calls.h"
#include "plot/draw.h"
#include "plot/draw_figure.h"

namespace {

// The child's exit statuses beside 0 (drawn) and 1 (failed, reason sent).
constexpr int no_display = 2;
constexpr int silent_display = 3;
// How long a display may take to accept the drawing's connection.
constexpr unsigned display_seconds = 5;

int reason_fd = -1;

void send(const char* message) {
  if (!message) return;
  ssize_t n = ::write(reason_fd, message, std::strlen(message));
  (void)n;
}

// PLplot's fatal errors call this first; leaving at once keeps PLplot from
// printing its abort text and the child from running the parent's exit
// handlers. The message goes to the parent for its one-line report.
int child_exit(const char* message) {
  send(message);
  _exit(1);
}

// Xlib would print its own text and exit; the parent says it in one line.
int display_lost(Display*) {
  send("the connection to the display was lost");
  _exit(1);
}

void display_silent(int) { _exit(silent_display); }

// A display server that is busy with connections coming and going (a virtual
// one in tests, above all) refuses some for a moment: a few tries, 50 ms apart.
Display* open_display() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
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

// The file's writes, so that a write that fails (a full disk) fails the
// drawing: PLplot closes the file itself and would not tell.
int write_error = 0;

ssize_t file_write(void* cookie, const char* buf, size_t size) {
  int fd = *static_cast<int*>(cookie);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, buf + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (write_error == 0) write_error = n < 0 ? errno : EIO;
      return -1;
    }
    done += size_t(n);
  }
  return ssize_t(size);
}

int file_seek(void* cookie, off64_t* at, int whence) {
  off64_t got = ::lseek64(*static_cast<int*>(cookie), *at, whence);
  if (got < 0) return -1;
  *at = got;
  return 0;
}

int file_close(void*) { return 0; }  // the parent closes the file

// What the child draws with, onto the open file (nullptr for the screen).
using drawing = std::function<void(std::FILE* out)>;

[[noreturn]] void child(int fd, pid_t parent, const std::string& dev, bool screen, int file,
                        const drawing& draw_it) {
  // Ends with the main process, whatever ends it.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) _exit(1);
  // The run's signals end the child as they would any program (one ignored
  // at the start stays ignored): their handler is the run's, and the thread
  // that takes them was not copied.
  sigset_t run_signals;
  sigemptyset(&run_signals);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction was;
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) std::signal(sig, SIG_DFL);
    sigaddset(&run_signals, sig);
  }
  sigprocmask(SIG_UNBLOCK, &run_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);  // a write to a lost display fails instead
  // PLplot reads the console for an unknown device or a missing file name;
  // here it reads nothing and the parent's unread answers stay where they are.
  int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  reason_fd = fd;
  plsexit(child_exit);
  XSetIOErrorHandler(display_lost);

  if (!device_available(dev)) {
    std::string m = "PLplot has no device \"" + dev + "\"";
    child_exit(m.c_str());
  }
  if (screen) {
    std::signal(SIGALRM, display_silent);
    ::alarm(display_seconds);
    // Held, unused, until the child ends: PLplot's own connection then
    // follows one that the server has just accepted.
    if (!open_display()) _exit(no_display);
    ::alarm(0);
  }
  std::FILE* out = nullptr;
  static int out_fd;
  if (file >= 0) {
    out_fd = file;
    out = fopencookie(&out_fd, "w+", {nullptr, file_write, file_seek, file_close});
    if (!out) child_exit("no stream for the plot file");
  }
  // Nothing raised here may unwind into the parent's frames, which this
  // process holds a copy of.
  try {
    draw_it(out);
  } catch (...) {
    child_exit("the drawing failed");
  }
  if (write_error != 0) {
    std::string m = std::string("cannot write the plot file (") + std::strerror(write_error) + ")";
    child_exit(m.c_str());
  }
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

paint_result failed(std::string reason) {
  // One line: the reason without line ends.
  for (char& c : reason)
    if (c == '\n' || c == '\r') c = ' ';
  while (!reason.empty() && reason.back() == ' ') reason.pop_back();
  return {painted::failed, reason};
}

// The drawing in a child process, and what became of it.
paint_result draw_in_child(fork_guard& threads, const std::string& dev, bool screen, int file,
                           const drawing& draw_it) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0)
    return failed(std::string("no pipe to the drawing (") + std::strerror(errno) + ")");
  fio::flush_console();
  std::fflush(nullptr);
  pid_t parent = ::getpid();
  threads.alone();
  pid_t pid = ::fork();
  if (pid != 0) threads.together();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return failed(std::string("no process for the drawing (") + std::strerror(errno) + ")");
  }
  if (pid == 0) {
    ::close(fds[0]);
    child(fds[1], parent, dev, screen, file, draw_it);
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
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return {};
    if (WEXITSTATUS(status) == no_display) return {painted::no_display, ""};
    if (WEXITSTATUS(status) == silent_display) return {painted::silent_display, ""};
  }
  return failed(outcome(status, reason));
}

}  // namespace

paint_result paint_in_child(fork_guard& threads, const plot_settings& s, const plot_points& p,
                            int32_t kind, std::string_view title, int file) {
  return draw_in_child(threads, device_name(s.device), s.device == "Mac1", file,
                       [&](std::FILE* out) { draw(plplot_calls(), s, p, kind, title, out); });
}

paint_result paint_figure_in_child(fork_guard& threads, const figure& f, const figure_page& page,
                                   int file) {
  return draw_in_child(threads, page.device, false, file,
                       [&](std::FILE* out) { draw_figure(plplot_calls(), f, page, out); });
}

painter in_child(fork_guard& threads) {
  return [&threads](const plot_settings& s, const plot_points& p, int32_t kind,
                    std::string_view title, int file) {
    return paint_in_child(threads, s, p, kind, title, file);
  };
}

figure_painter figures_in_child(fork_guard& threads) {
  return [&threads](const figure& f, const figure_page& page, int file) {
    return paint_figure_in_child(threads, f, page, file);
  };
}
