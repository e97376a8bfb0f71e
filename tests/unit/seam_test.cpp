// The console, the channels and named files attached to text in memory: a
// dialogue and its files in-process, without the file system.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "files/channel.h"
#include "files/console.h"
#include "files/fail.h"
#include "files/io.h"
#include "ended.h"

using namespace fio;

namespace {

// The console attached for the life of the object.
struct console {
  // attach_console is handed the addresses of these two members, so the object has to stay where
  // it was built until the destructor detaches them.
  memory_records in;
  memory_sink out;
  explicit console(std::string_view answers) : in(answers) { attach_console(&in, &out); }
  ~console() { attach_console(nullptr, nullptr); }
};

// Three answers serve three reads: the pause takes the empty line, (i1) takes the 7 and (a) takes
// the last line. The second pause then finds no line left and ends the run.
TEST(seam, a_dialogue_on_an_attached_console) {
  console c("\n7\n  site.rw\n");
  pause(" Hit RETURN to Continue");
  // The $ keeps the line open, which is why the expected text stops after "> " with no newline.
  write(con, fixed<"(1x,'> ',$)">(), {});
  int32_t k = 0;
  read(con, fixed<"(i1)">(), {it(k)});
  text<30> name;
  read(con, fixed<"(a)">(), {it(name)});
  EXPECT_EQ(c.out.text, "  Hit RETURN to Continue\n > ");
  EXPECT_EQ(k, 7);
  // The two leading blanks are part of the answer and stay; only the padding of the 30 characters
  // goes.
  EXPECT_EQ(name.trim(), "  site.rw");
  ended e = run_to_end([] { pause(" Hit RETURN to continue"); });
  EXPECT_EQ(e.text,
            "? Run-time error in formatted input/output\n? Attempt to read past end of file\n"
            "? READ(UNIT=*,...\n");
}

// A console whose output is gone, as a pipe whose reader has ended.
struct broken final : sink {
  bool at_flush;  // fails only when written out
  explicit broken(bool f) : at_flush(f) {}
  // With at_flush false the put itself fails; with true the bytes are accepted and the failure
  // shows only when they are flushed.
  bool put(const char*, int32_t, bool) override { return at_flush; }
  bool flush() override { return false; }
  int os_error() const override { return EPIPE; }
};

TEST(seam, a_console_that_cannot_be_written_ends_the_run) {
  // Both ways of failing must give this one report, which names the WRITE even though a READ
  // follows it.
  const std::string report = "? System Error:\n? Broken pipe\n? WRITE(UNIT=*,...\n";
  for (bool at_flush : {false, true}) {
    broken out(at_flush);
    memory_records in("1\n");
    attach_console(&in, &out);
    ended e = run_to_end([] {
      int32_t k;
      write(con, fixed<"(1x,'> ',$)">(), {});
      read(con, fixed<"(i1)">(), {it(k)});
    });
    // out and in are locals of the loop body, so the console lets go of them before they are
    // destroyed.
    attach_console(nullptr, nullptr);
    EXPECT_EQ(e.text, report) << at_flush;
  }
}

TEST(seam, files_in_memory) {
  memory_files m;
  m.files["a.rw"] = "line one\nline two\n";
  attach_files(&m);
  EXPECT_TRUE(exists("a.rw"));
  EXPECT_FALSE(exists("b.rw"));
  text<8> got;
  std::vector<std::string> lines;
  open_in(14, "a.rw");
  for (int i = 0; i < 3; i++) {
    read(14, fixed<"(a)">(), {it(got)});
    lines.emplace_back(got.trim());
    // Stepping back once after the first read makes three reads of a two-line file give line one,
    // line one, line two.
    if (i == 0) backspace(14);
  }
  fio::close(14);
  EXPECT_EQ(lines, (std::vector<std::string>{"line one", "line one", "line two"}));

  open_out(16, "a_BAI");
  write(16, fixed<"(1x,'result')">(), {});
  EXPECT_EQ(m.files.count("a_BAI"), 0u);  // stored when whole
  fio::close(16);
  EXPECT_EQ(m.files["a_BAI"], " result\n");
  // A held file is not stored by its close; it appears only with commit_held(), unlike unit 16
  // above.
  open_out(17, "BAIcm2.out", held);
  fio::close(17);
  EXPECT_EQ(m.files.count("BAIcm2.out"), 0u);
  commit_held();
  EXPECT_EQ(m.files["BAIcm2.out"], "");

  ended e = run_to_end([] { open_in(15, "none.pi"); });
  EXPECT_EQ(e.text, "? System Error:\n? No such file or directory\n? OPEN(UNIT=15,...\n");
  attach_files(nullptr);
}

// Each thread has channels, a console and an end hook of its own.
TEST(seam, each_thread_has_its_own_channels) {
  // Both vectors get their full size before a thread starts, so each worker writes only its own
  // element and needs no lock.
  std::vector<std::string> out(4);
  std::vector<std::string> ends(4);
  std::vector<std::thread> workers;
  for (int32_t w = 0; w < 4; w++) {
    workers.emplace_back([w, &out, &ends] {
      memory_sink file;
      attach(16, file);
      for (int32_t i = 0; i < 500; i++) write(16, fixed<"(i1)">(), {it(w)});
      fio::close(16);
      out[size_t(w)] = file.text;
      ended e = run_to_end([] { write(16, fixed<"(i1)">(), {it(int32_t(0))}); });
      ends[size_t(w)] = e.text;
    });
  }
  for (auto& t : workers) t.join();
  for (int32_t w = 0; w < 4; w++) {
    std::string want;
    for (int32_t i = 0; i < 500; i++) want += std::to_string(w) + "\n";
    EXPECT_EQ(out[size_t(w)], want) << w;
    EXPECT_EQ(ends[size_t(w)],
              "? Run-time error in formatted input/output\n? Unit is not open for writing\n"
              "? WRITE(UNIT=16,...\n");
  }
  // Four threads attached a unit 16, yet the main thread sees none.
  EXPECT_EQ(out_channel(16), nullptr);
}

}  // namespace
