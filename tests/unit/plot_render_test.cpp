// A drawing that PLplot cannot make is reported in one line and the run goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "fmt/channel.h"
#include "plot/render.h"

namespace {

// What render prints on the console for these settings, from a child whose
// standard output goes to a file; "exit N" when the child itself ended badly.
std::string console_of(const plot_settings& s, const plot_points& p) {
  char name[] = "/tmp/plot_render_XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) return "no scratch file";
  fmt::flush_console();
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fd, 1);
    render(s, p, 1, "AB12", "");
    fmt::flush_console();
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

TEST(plot_render, failures_are_one_line_and_the_caller_goes_on) {
  plot_settings s;
  plot_points p;
  p.n = 2;
  p.plot_x[0] = 1850;
  p.plot_x[1] = 1851;
  s.x_max = s.y1_max = s.y2_max = s.y3_max = 1;
  s.device.set("nodev");
  EXPECT_EQ(console_of(s, p),
            "               The plot could not be drawn: PLplot has no device \"nodev\"\n");
  p.n = 0;
  EXPECT_EQ(console_of(s, p), "               No values in this span: nothing to plot\n");
}

}  // namespace
