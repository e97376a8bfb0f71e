// What a drawing or a save tells the console, and what a save leaves on disk.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "files/channel.h"
#include "plot/protect.h"
#include "plot/render.h"
#include "plot_recorder.h"

namespace {

namespace fs = std::filesystem;

// What f prints on the console, from a child whose standard output goes to
// a file; "exit N" when the child itself ended badly.
std::string console_of(const std::function<void()>& f) {
  char name[] = "/tmp/plot_render_XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) return "no scratch file";
  fio::flush_console();
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fd, 1);
    f();
    fio::flush_console();
    _exit(0);
  }
  close(fd);
  int status = 0;
  waitpid(pid, &status, 0);
  std::stringstream out;
  out << std::ifstream(name).rdbuf();
  std::remove(name);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit " + std::to_string(status);
  return out.str();
}

// Two points, any ranges: enough for a drawing.
struct two_points {
  plot_settings s;
  plot_points p;
  two_points() {
    p.n = 2;
    p.plot_x = {1850, 1851};
    p.plot_y1 = p.plot_y2 = p.plot_y3 = {0, 0};
    s.x_min = 1850;
    s.x_max = s.y1_max = s.y2_max = s.y3_max = 1852;
    s.x_tick = 1;
    s.line_style = 1;
    s.device.set("Mac1");
  }
};

// A process of one thread: nothing to end for the fork.
struct one_thread final : fork_guard {
  void alone() override {}
  void together() override {}
};

std::string show_of(const plot_settings& s, const plot_points& p) {
  one_thread threads;
  return console_of([&] { show(s, p, 1, "AB12", in_child(threads)); });
}

TEST(plot_render, failures_are_one_line_and_the_caller_goes_on) {
  two_points d;
  d.s.device.set("nodev");
  EXPECT_EQ(show_of(d.s, d.p),
            "               The plot could not be drawn: PLplot has no device \"nodev\"\n");
  // The unknown device is still set, so this also checks that an empty plot is reported in place
  // of the device.
  d.p.n = 0;
  EXPECT_EQ(show_of(d.s, d.p), "               No values in this span: nothing to plot\n");
}

// The display a test names instead of the caller's (none for nullptr),
// until it ends.
struct display_named {
  std::string kept;
  bool had;
  explicit display_named(const char* name) {
    const char* old = std::getenv("DISPLAY");
    had = old != nullptr;
    kept = had ? old : "";
    if (name)
      setenv("DISPLAY", name, 1);
    else
      unsetenv("DISPLAY");
  }
  ~display_named() {
    if (had)
      setenv("DISPLAY", kept.c_str(), 1);
    else
      unsetenv("DISPLAY");
  }
};

TEST(plot_render, a_screen_without_a_display_is_not_shown) {
  two_points d;
  display_named none(nullptr);
  EXPECT_EQ(show_of(d.s, d.p), "               No display can be opened: the plot is not shown\n");
}

// A display that takes the connection and never answers (a stale
// forwarding) is given up when the drawing's wait for it ends. The wait is
// ended here as soon as the connection comes: the drawing process is sent
// the alarm that would end it. The display listens on an abstract socket,
// where Xlib looks first, so that no file is made for it.
TEST(plot_render, a_silent_display_is_given_up) {
  two_points d;
  int l = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(l, 0);
  // A display number no server of this machine uses.
  auto bound_as = [l](int n) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
    std::memcpy(a.sun_path + 1, name.data(), name.size());
    socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return bind(l, reinterpret_cast<sockaddr*>(&a), len) == 0;
  };
  int n = 40000 + getpid() % 20000;
  for (int tries = 1; !bound_as(n); tries++, n++) ASSERT_LT(tries, 100);
  ASSERT_EQ(listen(l, 8), 0);
  int held = -1;
  std::thread silent([&] {
    held = accept(l, nullptr, nullptr);
    ucred peer{};
    socklen_t len = sizeof peer;
    if (held >= 0 && getsockopt(held, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0) kill(peer.pid, SIGALRM);
  });
  {
    display_named silent_one((":" + std::to_string(n)).c_str());
    EXPECT_EQ(show_of(d.s, d.p), "               The display does not answer: the plot is not shown\n");
  }
  shutdown(l, SHUT_RDWR);  // wakes the accept if no connection came
  silent.join();
  if (held >= 0) close(held);
  close(l);
}

// The same display over TCP, with the drawing's own wait of a few seconds
// (label "slow").
TEST(plot_render, a_silent_display_is_waited_for) {
  two_points d;
  int l = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ASSERT_EQ(bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(l, 8), 0);
  ASSERT_EQ(getsockname(l, reinterpret_cast<sockaddr*>(&a), &len), 0);
  int port = ntohs(a.sin_port);
  ASSERT_GT(port, 6000);  // display N listens on 6000 + N
  {
    display_named silent_one(("127.0.0.1:" + std::to_string(port - 6000)).c_str());
    EXPECT_EQ(show_of(d.s, d.p), "               The display does not answer: the plot is not shown\n");
  }
  close(l);
}

TEST(plot_render, save_devices_follow_the_extension) {
  struct { const char* name; const char* device; } cases[] = {
      {"a.pdf", "pdfcairo"}, {"dir/a.png", "pngcairo"}, {"A.SVG", "svgcairo"}, {"a.Png", "pngcairo"},
      {"a.ps", "psc"},       {"a", "psc"},              {"pdf", "psc"},        {"a.pdf.bak", "psc"},
      {".svg", "svgcairo"},
  };
  // The last extension decides, in either case of letters: a.pdf.bak and a bare pdf without a dot
  // fall back to psc, while .svg counts as an extension though nothing precedes it.
  for (auto& c : cases) EXPECT_STREQ(save_device(c.name), c.device) << c.name;
}

// A scratch directory with an earlier plot in it.
struct scratch {
  fs::path dir;
  scratch() {
    char t[] = "/tmp/plot_save_XXXXXX";
    dir = mkdtemp(t);
    std::ofstream(dir / "old.ps") << "earlier plot\n";
  }
  ~scratch() { fs::remove_all(dir); }
  std::string at(const char* n) const { return (dir / n).string(); }
  std::string text(const char* n) const {
    std::stringstream s;
    s << std::ifstream(dir / n).rdbuf();
    return s.str();
  }
  size_t files() const {
    size_t n = 0;
    // A symbolic link counts once, even a dangling one, and a directory does not count; a
    // temporary file left behind by a save would raise the number.
    for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file() || e.is_symlink();
    return n;
  }
};

// Writes part of a drawing before it fails, so that a save has something unfinished to discard. A
// short write returns another message, and the comparison in the test then fails.
paint_result fails(const plot_settings&, const plot_points&, int32_t, std::string_view, int file) {
  if (::write(file, "half", 4) != 4) return {painted::failed, "write"};
  return {painted::failed, "pldtik: magnitude of specified tick spacing is much too small"};
}

std::string save_of(const scratch& w, const char* name, painter paint) {
  two_points d;
  // The save runs in the forked child, so the parent can judge it only by its console text and the
  // files it leaves; calls recorded in memory there are lost.
  return console_of([&] { save(d.s, d.p, 1, "AB12", w.at(name), paint); });
}

TEST(plot_render, a_save_is_whole_or_nothing) {
  scratch w;
  // A drawing that fails leaves the earlier file and no new one.
  const std::string refused =
      "               The plot is not saved: pldtik: magnitude of specified tick spacing is much "
      "too small\n";
  EXPECT_EQ(save_of(w, "old.ps", fails), refused);
  EXPECT_EQ(save_of(w, "new.ps", fails), refused);
  EXPECT_EQ(w.text("old.ps"), "earlier plot\n");
  EXPECT_EQ(w.files(), 1u);
  // One that succeeds replaces it, on the device of its extension.
  EXPECT_EQ(save_of(w, "old.ps", rec::painter), "");
  EXPECT_EQ(w.text("old.ps").substr(0, 11), "plsdev psc\n");
  EXPECT_EQ(save_of(w, "new.pdf", rec::painter), "");
  EXPECT_EQ(w.text("new.pdf").substr(0, 16), "plsdev pdfcairo\n");
  EXPECT_EQ(w.files(), 2u);
  struct stat st;
  ASSERT_EQ(stat(w.at("new.pdf").c_str(), &st), 0);
  // umask can only be read by setting it, so the old value goes back at once. With a mask of 022
  // the saved file must have mode 0644, not the 0600 that mkstemp gives.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(plot_render, names_that_cannot_be_saved_are_refused_in_one_line) {
  scratch w;
  fs::create_directory(w.dir / "sub");
  std::ofstream(w.dir / "input.rwl") << "measurements\n";
  fs::create_symlink(w.dir / "input.rwl", w.dir / "link.ps");
  struct stat st;
  ASSERT_EQ(stat(w.at("input.rwl").c_str(), &st), 0);
  // The file is known by device and inode rather than by name, which is how link.ps is refused as
  // the same input.
  file_id input{uint64_t(st.st_dev), uint64_t(st.st_ino)};
  protect_from_plots(&input, 1);

  std::string pad = "               ";
  EXPECT_EQ(save_of(w, "input.rwl", rec::painter),
            pad + "The plot is not saved: " + w.at("input.rwl") + " is an input of this run\n");
  EXPECT_EQ(save_of(w, "link.ps", rec::painter),
            pad + "The plot is not saved: " + w.at("link.ps") + " is an input of this run\n");
  EXPECT_EQ(save_of(w, "sub", rec::painter),
            pad + "The plot is not saved: cannot create " + w.at("sub") + " (Is a directory)\n");
  EXPECT_EQ(save_of(w, "none/p.ps", rec::painter),
            pad + "The plot is not saved: cannot create " + w.at("none/p.ps") +
                " (No such file or directory)\n");
  EXPECT_EQ(w.text("input.rwl"), "measurements\n");
  protect_from_plots(nullptr, 0);
  // Once the list no longer holds it, a link is written through.
  EXPECT_EQ(save_of(w, "link.ps", rec::painter), "");
  EXPECT_TRUE(fs::is_symlink(w.dir / "link.ps"));
  EXPECT_EQ(w.text("input.rwl").substr(0, 11), "plsdev psc\n");
  EXPECT_EQ(w.files(), 3u);
}

TEST(plot_render, saves_over_the_runs_outputs_are_refused_even_before_they_exist) {
  scratch w;
  std::ofstream(w.dir / "site_BAI") << "result\n";
  fs::create_symlink(w.dir / "BAm2.out", w.dir / "to-summary.ps");
  protect_outputs_from_plots({{w.at("site_BAI"), "result file of pair 1"},
                              {w.at("BAm2.out"), "summary file"}});
  std::string pad = "               ";
  EXPECT_EQ(save_of(w, "site_BAI", rec::painter),
            pad + "The plot is not saved: " + w.at("site_BAI") +
                " is the result file of pair 1 of this run\n");
  // The summary file is written at the end: a link to it is refused already.
  EXPECT_EQ(save_of(w, "to-summary.ps", rec::painter),
            pad + "The plot is not saved: " + w.at("to-summary.ps") + " leads to " +
                w.at("BAm2.out") + ", the summary file of this run\n");
  EXPECT_EQ(w.text("site_BAI"), "result\n");
  EXPECT_FALSE(fs::exists(w.dir / "BAm2.out"));
  protect_outputs_from_plots({});
  EXPECT_EQ(save_of(w, "other.ps", rec::painter), "");
}

}  // namespace
