// The lines of an input as every reader sees them: a byte-order mark before
// the first line skipped, whatever pieces the bytes come in; a line stepped
// back over, and the first lines read again, without a seek or a second open
// (a pipe allows neither).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "files/channel.h"
#include "files/kept.h"
#include "files/records.h"
#include "files/replay.h"

using namespace fio;

namespace {

// Every line of a source up to its end, then "<end>" (or what stopped it).
std::vector<std::string> lines_of(source& s, size_t at_most = 100) {
  std::vector<std::string> out;
  record r;
  for (size_t i = 0; i < at_most; i++) {
    const rs got = s.next(r);
    if (got != rs::ok) {
      out.push_back(got == rs::end ? "<end>" : "<stop>");
      break;
    }
    out.emplace_back(r.s, size_t(r.len));
  }
  return out;
}

// A descriptor whose reads hand out the given pieces one at a time, as a
// pipe may: each piece a packet of a socket pair.
struct pieces {
  int fd[2] = {-1, -1};
  explicit pieces(const std::vector<std::string>& parts) {
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fd), 0);
    for (const auto& p : parts) send(p);
  }
  void send(const std::string& p) const { EXPECT_EQ(::write(fd[1], p.data(), p.size()), ssize_t(p.size())); }
  void end() {
    if (fd[1] >= 0) ::close(fd[1]);
    fd[1] = -1;
  }
  ~pieces() {
    end();
    ::close(fd[0]);
  }
};

std::vector<std::string> bytes_of(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) out.emplace_back(1, c);
  return out;
}

TEST(sources, byte_order_mark_before_the_first_line) {
  const std::string mark = "\xEF\xBB\xBF";
  struct {
    std::string text;
    std::vector<std::string> want;
  } cases[] = {
      {mark + "a\nb\n", {"a", "b", "<end>"}},
      {"a\nb", {"a", "b", "<end>"}},
      {mark, {"<end>"}},
      {mark + "\n", {"", "<end>"}},
      {"", {"<end>"}},
      {mark + mark + "a\n", {mark + "a", "<end>"}},  // one mark only
      {"x" + mark + "\n" + mark + "\n", {"x" + mark, mark, "<end>"}},
      {"\xEF\xBBx\n", {"\xEF\xBBx", "<end>"}},  // not a mark
      {"\xEF", {"\xEF", "<end>"}},
      {mark + "\r\n\ta\n", {"", "        a", "<end>"}},
  };
  for (const auto& c : cases) {
    memory_records text(c.text);
    EXPECT_EQ(lines_of(text), c.want) << "in memory: " << c.text;

    const int f = memfd_create("lines", 0);
    ASSERT_GE(f, 0);
    ASSERT_EQ(::write(f, c.text.data(), c.text.size()), ssize_t(c.text.size()));
    ASSERT_EQ(lseek(f, 0, SEEK_SET), 0);
    fd_records file(f);
    EXPECT_EQ(lines_of(file), c.want) << "file: " << c.text;
    ::close(f);

    pieces p(bytes_of(c.text));
    p.end();
    fd_records byte_by_byte(p.fd[0]);
    EXPECT_EQ(lines_of(byte_by_byte), c.want) << "a byte a read: " << c.text;
  }
}

// A console's first short line is handed out as soon as it is there: the
// look for a mark does not wait for three bytes.
TEST(sources, a_short_first_line_is_not_waited_on) {
  pieces p({"\n"});
  fd_records in(p.fd[0]);
  record r;
  ASSERT_EQ(in.next(r), rs::ok);
  EXPECT_EQ(r.len, 0);
}

// A line that came in two reads of a pipe, stepped back over, comes again.
TEST(sources, back_over_a_line_of_two_reads) {
  pieces p({"a\nbc"});
  fd_records in(p.fd[0]);
  record r;
  ASSERT_EQ(in.next(r), rs::ok);
  p.send("d\ne\n");
  p.end();
  ASSERT_EQ(in.next(r), rs::ok);
  EXPECT_EQ(std::string(r.s, size_t(r.len)), "bcd");
  in.back();
  in.back();  // twice is once
  EXPECT_EQ(lines_of(in), (std::vector<std::string>{"bcd", "e", "<end>"}));
}

// A source of given lines that then stops as told, and fails if read after.
struct scripted final : source {
  std::vector<std::string> lines;
  rs stop;
  size_t at = 0, calls_after = 0;
  std::string line;
  scripted(std::vector<std::string> l, rs s) : lines(std::move(l)), stop(s) {}
  rs next(record& r) override {
    if (at == lines.size()) {
      calls_after++;
      return calls_after == 1 ? stop : rs::fail;
    }
    line = lines[at++];
    r.s = line.data();
    r.len = int32_t(line.size());
    return rs::ok;
  }
  void back() override { at--; }
};

TEST(sources, replay_hands_out_the_first_lines_again) {
  struct {
    const char* what;
    size_t before, after;  // lines read before rewind() and after it
    bool back_before, back_after;
    std::vector<std::string> want_after;
  } cases[] = {
      {"two of three", 2, 4, false, false, {"1", "2", "3", "<end>"}},
      {"none", 0, 4, false, false, {"1", "2", "3", "<end>"}},
      {"all and the end", 4, 4, false, false, {"1", "2", "3", "<end>"}},
      // A line stepped back over before the rewind is kept once.
      {"back before", 2, 4, true, false, {"1", "2", "3", "<end>"}},
      // Back among the kept lines, and back past them into the source.
      {"back after", 2, 1, false, true, {"1", "1", "2", "3", "<end>"}},
      {"back after past the kept", 2, 3, false, true, {"1", "2", "3", "3", "<end>"}},
  };
  for (const auto& c : cases) {
    replay r(std::make_unique<scripted>(std::vector<std::string>{"1", "2", "3"}, rs::end));
    record rec;
    for (size_t i = 0; i < c.before; i++) r.next(rec);
    if (c.back_before) {
      r.back();
      r.next(rec);
    }
    r.rewind();
    std::vector<std::string> got = lines_of(r, c.after);
    if (c.back_after) {
      r.back();
      for (const auto& l : lines_of(r)) got.push_back(l);
    }
    EXPECT_EQ(got, c.want_after) << c.what;
  }
}

// What stopped the first reading stops the second at the same line, and the
// source is not asked again for it.
TEST(sources, replay_meets_the_stop_again) {
  for (rs stop : {rs::end, rs::fail, rs::too_long}) {
    auto s = std::make_unique<scripted>(std::vector<std::string>{"1"}, stop);
    scripted& src = *s;
    replay r(std::move(s));
    record rec;
    ASSERT_EQ(r.next(rec), rs::ok);
    ASSERT_EQ(r.next(rec), stop);
    r.rewind();
    ASSERT_EQ(r.next(rec), rs::ok);
    EXPECT_EQ(std::string(rec.s, size_t(rec.len)), "1");
    EXPECT_EQ(r.next(rec), stop);
    EXPECT_EQ(src.calls_after, 1u);
  }
}

// A pipe opened by name on a channel: its first lines read again after a
// rewind; and, kept while read, read again by a later open of its name.
TEST(sources, a_pipe_by_name_read_twice) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  const std::string text = "\xEF\xBB\xBFone\ntwo\nthree\n";
  ASSERT_EQ(::write(p[1], text.data(), text.size()), ssize_t(text.size()));
  ::close(p[1]);
  const std::string name = "/dev/fd/" + std::to_string(p[0]);
  const std::vector<std::string> all = {"one", "two", "three", "<end>"};

  keep_inputs(true);
  open_in_twice(20, name);
  record r;
  ASSERT_EQ(in_channel(20)->next(r), rs::ok);
  fio::rewind(20);
  EXPECT_EQ(lines_of(*in_channel(20)), all) << "rewound";
  fio::close(20);

  keep_inputs(false);
  open_in(20, name);  // the pipe has given everything: the kept bytes remain
  EXPECT_EQ(lines_of(*in_channel(20)), all) << "kept";
  fio::close(20);
  ::close(p[0]);
  open_in(20, name);  // no descriptor of that number is open any more
  EXPECT_EQ(lines_of(*in_channel(20)), all) << "kept, the pipe closed";
  fio::close(20);
}

}  // namespace
