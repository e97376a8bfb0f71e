// Whole files or none. What is under test is what the file system is left
// holding, so these tests write into a scratch directory of their own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "files/whole.h"
#include "ended.h"

using namespace fio;
namespace fs = std::filesystem;

namespace {

struct scratch {
  std::string dir;
  scratch() {
    char t[] = "/tmp/lvk-whole-XXXXXX";
    dir = mkdtemp(t) ? t : "";
  }
  ~scratch() { fs::remove_all(dir); }
  std::string at(const std::string& name) const { return dir + "/" + name; }
  // Every name in the directory, sorted: temporary files show up here.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(at(name), std::ios::binary) << text;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

using names = std::vector<std::string>;

void line(int32_t unit, const char* text) {
  write(unit, fixed<"(1x,a)">(), {txt(text, int32_t(std::char_traits<char>::length(text)))});
}

std::string os_report(const char* cause, const char* stmt) {
  return std::string("? System Error:\n? ") + cause + "\n? " + stmt + ",...\n";
}

TEST(whole_files, an_earlier_file_stays_until_the_new_one_is_closed) {
  scratch d;
  d.put("r", "earlier\n");
  open_out(16, d.at("r"));
  line(16, "new");
  EXPECT_EQ(d.get("r"), "earlier\n");
  EXPECT_EQ(d.names().size(), 2u);  // the temporary file beside it
  fio::close(16);
  EXPECT_EQ(d.get("r"), " new\n");
  EXPECT_EQ(d.names(), names{"r"});
}

// A failure report keeps what was closed, and for what was open the earlier
// file of its name or none: never a partial file, never a temporary one.
TEST(whole_files, a_failure_leaves_closed_files_whole_and_open_ones_as_they_were) {
  scratch d;
  d.put("b", "earlier b\n");
  const std::string big(100000, 'x');  // more than the channel's buffer
  ended e = run_to_end([&] {
    open_out(16, d.at("a"));
    write(16, fixed<"(a)">(), {txt(big.data(), int32_t(big.size()))});
    write(16, fixed<"(1x,i4)">(), {it(int32_t(1953))});
    fio::close(16);
    open_out(17, d.at("b"));
    write(17, fixed<"(a)">(), {txt(big.data(), int32_t(big.size()))});
    open_out(18, d.at("c"));
    write(18, fixed<"(1x,'open record',$)">(), {});
    write(17, compile("(i2"), {});  // a format that cannot be interpreted
  });
  EXPECT_EQ(e.status, 255);
  EXPECT_EQ(d.get("a"), big + "\n 1953\n");
  EXPECT_EQ(d.get("b"), "earlier b\n");
  EXPECT_EQ(d.names(), (names{"a", "b"}));
}

TEST(whole_files, closing_completes_a_record_left_open) {
  scratch d;
  open_out(16, d.at("p"));
  write(16, fixed<"(1x,'> ',$)">(), {});
  fio::close(16);
  EXPECT_EQ(d.get("p"), " > \n");
}

// The open fails as a plain open for writing would, and leaves nothing behind.
TEST(whole_files, open_failures_are_those_of_a_plain_open) {
  scratch d;
  fs::create_directory(d.at("dir"));
  d.put("file", "a file\n");
  struct {
    std::string name;
    const char* cause;
  } cases[] = {
      {d.at("dir"), "Is a directory"},
      {d.at("dir/"), "Is a directory"},
      {d.at("new/"), "Is a directory"},
      {d.at("none/r"), "No such file or directory"},
      {d.at("file/r"), "Not a directory"},
      {"", "No such file or directory"},
      // A program being run cannot be written, even by its owner.
      {fs::read_symlink("/proc/self/exe").string(), "Text file busy"},
  };
  for (auto& c : cases) {
    ended e = run_to_end([&] { open_out(16, c.name); });
    EXPECT_EQ(e.text, os_report(c.cause, "OPEN(UNIT=16")) << c.name;
  }
  EXPECT_EQ(d.names(), (names{"dir", "file"}));
  EXPECT_EQ(d.get("file"), "a file\n");
}

TEST(whole_files, a_symbolic_link_is_written_through_to_its_target) {
  scratch d;
  fs::create_directory(d.at("sub"));
  d.put("sub/target", "earlier\n");
  fs::create_symlink("sub/target", d.at("link"));
  fs::create_symlink("sub/new", d.at("dangling"));
  for (const char* name : {"link", "dangling"}) {
    open_out(16, d.at(name));
    line(16, name);
    fio::close(16);
  }
  EXPECT_TRUE(fs::is_symlink(d.at("link")));
  EXPECT_EQ(d.get("sub/target"), " link\n");
  EXPECT_EQ(d.get("sub/new"), " dangling\n");
  EXPECT_EQ(d.names(), (names{"dangling", "link", "sub"}));
}

TEST(whole_files, the_mode_is_that_of_a_plain_create) {
  scratch d;
  d.put("old", "earlier\n");
  chmod(d.at("old").c_str(), 0600);
  mode_t was = umask(027);
  for (const char* name : {"new", "old"}) {
    open_out(16, d.at(name));
    fio::close(16);
    struct stat st;
    ASSERT_EQ(stat(d.at(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << name;
  }
  umask(was);
}

TEST(whole_files, held_files_replace_theirs_together_at_the_commit) {
  scratch d;
  d.put("x", "earlier x\n");
  d.put("y", "earlier y\n");
  open_out(16, d.at("x"), held);
  open_out(17, d.at("y"), held);
  line(16, "x");
  line(17, "y");
  fio::close(16);
  fio::close(17);
  EXPECT_EQ(d.get("x"), "earlier x\n");
  EXPECT_EQ(d.get("y"), "earlier y\n");
  commit_held();
  EXPECT_EQ(d.get("x"), " x\n");
  EXPECT_EQ(d.get("y"), " y\n");
  EXPECT_EQ(d.names(), (names{"x", "y"}));
}

// When one of a group cannot be written, none of the group replaces its file.
TEST(whole_files, a_held_group_that_fails_replaces_nothing) {
  scratch d;
  d.put("x", "earlier x\n");
  d.put("z", "earlier z\n");
  fs::create_directory(d.at("y"));
  ended e = run_to_end([&] {
    open_out(16, d.at("x"), held);
    line(16, "x");
    fio::close(16);
    open_out(17, d.at("y"), held);
  });
  EXPECT_EQ(e.text, os_report("Is a directory", "OPEN(UNIT=17"));
  // Closed and waiting, then a later failure.
  e = run_to_end([&] {
    open_out(16, d.at("x"), held);
    open_out(18, d.at("z"), held);
    fio::close(16);
    fio::close(18);
    write(17, fixed<"(1x)">(), {});  // channel 17 is not open
  });
  EXPECT_EQ(e.status, 255);
  EXPECT_EQ(d.get("x"), "earlier x\n");
  EXPECT_EQ(d.get("z"), "earlier z\n");
  EXPECT_EQ(d.names(), (names{"x", "y", "z"}));
}

// A writer that takes only a name, such as a plotting library, is given the
// temporary file's; the caller keeps or drops what it wrote.
TEST(whole_files, a_file_written_by_name_is_committed_or_discarded) {
  scratch d;
  d.put("plot.ps", "earlier\n");
  for (bool keep : {false, true}) {
    staged f;
    ASSERT_EQ(stage(d.at("plot.ps"), f), 0);
    std::ofstream(f.path(), std::ios::binary) << "drawn\n";
    EXPECT_EQ(d.get("plot.ps"), "earlier\n");
    if (keep) {
      EXPECT_EQ(commit(f), 0);
    } else {
      discard(f);
    }
    EXPECT_EQ(d.get("plot.ps"), keep ? "drawn\n" : "earlier\n");
    EXPECT_EQ(d.names(), names{"plot.ps"});
  }
}

// The temporary belongs to its object: however the object goes without a
// commit (out of scope, assigned over, its file moved on and that one
// dropped), the earlier file stays and no temporary is left; a move hands
// the file on whole.
TEST(whole_files, a_staged_file_goes_with_its_object) {
  scratch d;
  d.put("a", "earlier a\n");
  auto drawn = [&](const staged& f) { std::ofstream(f.path(), std::ios::binary) << "drawn\n"; };
  {
    staged f;
    ASSERT_EQ(stage(d.at("a"), f), 0);
    drawn(f);
  }
  EXPECT_EQ(d.names(), names{"a"});
  {
    staged f;
    ASSERT_EQ(stage(d.at("a"), f), 0);
    drawn(f);
    f = staged{};
    EXPECT_EQ(d.names(), names{"a"});
    ASSERT_EQ(stage(d.at("b"), f), 0);
    staged g = std::move(f);
    drawn(g);
  }
  EXPECT_EQ(d.names(), names{"a"});
  {
    staged f;
    ASSERT_EQ(stage(d.at("b"), f), 0);
    drawn(f);
    staged g;
    g = std::move(f);
    EXPECT_EQ(commit(g), 0);
  }
  EXPECT_EQ(d.get("a"), "earlier a\n");
  EXPECT_EQ(d.get("b"), "drawn\n");
  EXPECT_EQ(d.names(), (names{"a", "b"}));
}

// A run's channels go with the run, whatever ends it: what they held open
// or closed held leaves no temporary and replaces nothing, with no sweep at
// the end; the thread's own channels outside it are left as they were.
TEST(whole_files, a_runs_channels_drop_what_it_did_not_complete) {
  scratch d;
  d.put("x", "earlier x\n");
  open_out(20, d.at("outer"));
  line(20, "outside the run");
  ended e = run_to_end([&] {
    open_out(16, d.at("x"));
    line(16, "new x");
    open_out(17, d.at("y"), held);
    fio::close(17);
    stop("", 1);
  });
  EXPECT_EQ(e.status, 1);
  // Beside x, only the temporary of the file still open outside the run.
  EXPECT_EQ(d.names().size(), 2u);
  EXPECT_EQ(d.get("x"), "earlier x\n");
  try {
    run_channels channels;
    open_out(16, d.at("x"));
    line(16, "new x");
    throw std::runtime_error("not a run's end");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(d.get("x"), "earlier x\n");
  fio::close(20);
  EXPECT_EQ(d.get("outer"), " outside the run\n");
  EXPECT_EQ(d.names(), (names{"outer", "x"}));
}

// A device has no earlier contents to keep: it is written in place.
TEST(whole_files, devices_are_written_in_place) {
  open_out(16, "/dev/null");
  line(16, "gone");
  fio::close(16);
  ended e = run_to_end([] {
    open_out(16, "/dev/full");
    line(16, "no room");
    fio::close(16);
  });
  EXPECT_EQ(e.text, os_report("No space left on device", "CLOSE(UNIT=16"));
}

// A group that fails after a file written in place (a pipe here) puts back
// the files it replaced, and leaves the pipe where it is: nothing replaced it.
TEST(whole_files, a_failed_group_leaves_what_it_wrote_in_place) {
  scratch d;
  ASSERT_EQ(mkfifo(d.at("pipe").c_str(), 0600), 0);
  const int reader = ::open(d.at("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  d.put("x", "earlier x\n");
  rename_faults fault{3, EIO};
  attach_renames(&fault);
  ended e = run_to_end([&] {
    open_out(16, d.at("x"), held);
    line(16, "new x");
    open_out(17, d.at("pipe"), held);
    line(17, "through the pipe");
    open_out(18, d.at("y"), held);
    fio::close(16);
    fio::close(17);
    fio::close(18);
    commit_held();
  });
  attach_renames(nullptr);
  ::close(reader);
  EXPECT_EQ(e.text, os_report("Input/output error", "CLOSE(UNIT=18"));
  EXPECT_EQ(d.names(), (names{"pipe", "x"}));
  EXPECT_EQ(d.get("x"), "earlier x\n");
}

}  // namespace
