// The command line, as a table of argument lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/cli.h"

namespace {

// Runs the parser on an argument list laid out as main would receive it, so a row lists just what
// follows the program name. The list is taken by value because the function adds to it and hands
// out writable pointers into its strings.
command parsed(std::vector<std::string> args) {
  // This must come before any pointer is taken: inserting moves the strings, and a short string
  // keeps its characters inside the object, so earlier pointers would dangle.
  args.insert(args.begin(), "lorvak");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // The closing null is not counted. For {"--help"} the count passed is 2 while argv holds 3
  // entries, as the C standard lays down for main.
  argv.push_back(nullptr);
  return parse(int(args.size()), argv.data());
}

using args = std::vector<std::string>;

// Each row must be refused with exactly the given message. Rows with several faults also fix which
// one is reported: {"-x", "--pith"} has neither format nor files, yet the unknown option is named.
// With --bakker, --pith, --bakker, --distance the message names the first two kinds that differ.
TEST(cli, usage_errors) {
  // The control: one kind, a readable format and a pair of files. It is accepted below, so a
  // refused row that keeps these parts fails for what it changes.
  const args ok = {"--pith", "--format", "(i2)", "a.rwl", "a.pth"};
  struct {
    args a;
    std::string error;
  } cases[] = {
      {{"--pith", "--format", "(i2)", "--frob", "a", "b"}, "unknown option '--frob'"},
      {{"-x", "--pith"}, "unknown option '-x'"},
      {{"--l", "--pith"}, "unknown option '--l'"},  // --layout or --lists
      {{"--pith", "--format"}, "option '--format' needs a value"},
      {{"--pith", "--format", "(i2)", "a", "b", "--output-dir"}, "option '--output-dir' needs a value"},
      {{"--quiet=yes", "--pith"}, "option '--quiet' takes no value"},
      {{"--format", "(i2)", "a", "b"}, "one of --pith, --diameter, --distance and --bakker is required"},
      {{"--pith", "--diameter", "--format", "(i2)", "a", "b"}, "--pith and --diameter exclude each other"},
      {{"--bakker", "--pith", "--bakker", "--distance", "--format", "(i2)", "a", "b"},
       "--bakker and --pith exclude each other"},
      {{"--distance", "--diameter", "--format", "(f4.1)", "a", "b"}, "--distance and --diameter exclude each other"},
      {{"--pith", "--bark", "--format", "(i2)", "a", "b"}, "--bark goes with --diameter"},
      {{"--bakker", "--bark", "--format", "(i2,2f5.1)", "a", "b"}, "--bark goes with --diameter"},
      {{"--match-ids=yes", "--pith", "--format", "(i2)", "a", "b"}, "option '--match-ids' takes no value"},
      {{"--pith", "a", "b"}, "--format is required: the READ format of the offset files"},
      {{"--pith", "--format", "i2", "a", "b"}, "--format 'i2': Format string missing opening ("},
      {{"--pith", "--format", "(i2", "a", "b"}, "--format '(i2': Format string has unmatched parens"},
      {{"--pith", "--format", "(f6)", "a", "b"}, "--format '(f6)': Error in format string"},
      {{"--pith", "--format", "(1x)", "a", "b"}, "--format '(1x)': no edit descriptor reads a value"},
      {{"--pith", "--format", "(a8,i2)", "a", "b"},
       "--format '(a8,i2)': its first edit descriptor, A, reads no number"},
      {{"--pith", "--format", "(" + std::string(28, ' ') + "i2)", "a", "b"},
       "--format '(" + std::string(28, ' ') + "i2)': longer than 30 characters"},
      {{"--pith", "--format", "(i2)", "--layout", "rows", "a", "b"},
       "--layout takes column or decade, not 'rows'"},
      {{"--pith", "--format", "(i2)", "--output-dir=", "a", "b"}, "--output-dir needs a directory name"},
      {{"--pith", "--format", "(i2)"}, "no input files"},
      {{"--pith", "--format", "(i2)", "a"},
       "an odd number of files: each ring-width file needs its offset file"},
      {{"--pith", "--format", "(i2)", "a", "b", "c"},
       "an odd number of files: each ring-width file needs its offset file"},
      {{"--pith", "--format", "(i2)", "--lists", "a", "b", "c", "d"},
       "--lists takes two files: RWLIST OFFSETLIST"},
      {{"--pith", "--format", "(i2)", "--lists", "a"}, "--lists takes two files: RWLIST OFFSETLIST"},
      {{"--pith", "--format", "(i2)", "--plot-size", "800x600", "a", "b"}, "--plot-size goes with --plots DIR"},
  };
  // Sizes the figures cannot take.
  for (const char* bad : {"800", "800x", "x600", "800X600", "800x600x2", "99x600", "800x8001",
                          "-800x600", "800 x600", "0x0", "1e3x600"}) {
    // The --plots option is present so that the size itself is judged; without it the message
    // would be that --plot-size goes with --plots DIR. 99x600 and 800x8001 each lie one pixel
    // outside the range.
    command got = parsed({"--pith", "--format", "(i2)", "--plots", "p", "--plot-size", bad, "a", "b"});
    EXPECT_EQ(got.what, command::usage) << bad;
    EXPECT_EQ(got.error, "--plot-size takes WIDTHxHEIGHT in pixels, each 100 to 8000, not '" +
                             std::string(bad) + "'");
  }
  EXPECT_EQ(parsed(ok).what, command::batch);
  for (auto& c : cases) {
    command got = parsed(c.a);
    EXPECT_EQ(got.what, command::usage) << c.error;
    EXPECT_EQ(got.error, c.error);
  }
}

// Each row gives a command line and all the option values expected from it, so a value that should
// keep its default is checked too.
TEST(cli, options_and_files) {
  struct {
    args a;
    // Both are numbers from 1. The kind picks an entry of the array in the loop below; the layout
    // is 1 for column, also when no --layout is given, and 2 for decade.
    int32_t kind, layout;
    std::string format, dir;
    bool quiet, lists;
    args files;
    // Defaults let rows that use neither option end after their files.
    bool bark = false, ids = false;
  } cases[] = {
      {{"--pith", "--format", "(i2)", "a.rwl", "a.pth"}, 1, 1, "(i2)", "", false, false, {"a.rwl", "a.pth"}},
      // Options and files in any order; values after "=" or as the next argument.
      {{"a.rwl", "--diameter", "a.dia", "--format=(f4.1)", "--layout", "decade", "--quiet"},
       2, 2, "(f4.1)", "", true, false, {"a.rwl", "a.dia"}},
      {{"--pith", "--format", "(i2)", "--layout=column", "--output-dir", "out/x", "--lists", "rw.lst", "p.lst"},
       1, 1, "(i2)", "out/x", false, true, {"rw.lst", "p.lst"}},
      // Unique abbreviations; after "--" every argument is a file.
      {{"--diam", "--form", "(f4.1)", "--", "--pith", "-x"}, 2, 1, "(f4.1)", "", false, false, {"--pith", "-x"}},
      // A lone "-" and a name with blanks are file names.
      {{"--pith", "--format", "(t5,i3)", "-", "my file.pth"}, 1, 1, "(t5,i3)", "", false, false, {"-", "my file.pth"}},
      // The offsets labs record: distance, diameter and bark, Bakker's three;
      // --pith named twice is still one kind.
      {{"--distance", "--format", "(f5.1)", "a", "b"}, 3, 1, "(f5.1)", "", false, false, {"a", "b"}},
      {{"--bark", "--diameter", "--format", "(f6.1,f5.2)", "a", "b"}, 2, 1, "(f6.1,f5.2)", "", false, false,
       {"a", "b"}, true},
      {{"--bakker", "--match-ids", "--format", "(i3,2f6.1)", "a", "b"}, 4, 1, "(i3,2f6.1)", "", false, false,
       {"a", "b"}, false, true},
      {{"--pith", "--match", "--pith", "--format", "(i2)", "a", "b"}, 1, 1, "(i2)", "", false, false,
       {"a", "b"}, false, true},
  };
  for (auto& c : cases) {
    command got = parsed(c.a);
    // A refused line has no options worth comparing, so the test stops here and prints the
    // parser's message.
    ASSERT_EQ(got.what, command::batch) << got.error;
    // The order must match the kind numbers in the rows: 4 reads kinds[3], which is bakker.
    const offset_method kinds[] = {offset_method::pith, offset_method::diameter,
                                   offset_method::distance, offset_method::bakker};
    EXPECT_EQ(got.o.offset_kind, kinds[c.kind - 1]);
    EXPECT_EQ(got.o.layout, layout_answer(c.layout));
    EXPECT_EQ(got.o.format, c.format);
    EXPECT_EQ(got.o.output_dir, c.dir);
    EXPECT_EQ(got.o.quiet, c.quiet);
    EXPECT_EQ(got.o.lists, c.lists);
    // Files keep their order with the options taken out. In the second row a.dia follows
    // --diameter and still counts as a file, since that option takes no value.
    EXPECT_EQ(got.o.files, c.files);
    EXPECT_EQ(got.o.bark, c.bark);
    EXPECT_EQ(got.o.match_ids, c.ids);
  }
}

// Without --plot-size the figures get the default size. 100x8000 shows that both limits are
// themselves allowed, and that the size is kept as the text given.
TEST(cli, plot_size) {
  EXPECT_EQ(parsed({"--pith", "--format", "(i2)", "--plots", "p", "a", "b"}).o.plot_size, "1600x1200");
  command got = parsed({"--pith", "--format", "(i2)", "--plots", "p", "--plot-size=100x8000", "a", "b"});
  ASSERT_EQ(got.what, command::batch) << got.error;
  EXPECT_EQ(got.o.plot_size, "100x8000");
}

// --help and --version answer at once, whatever follows them.
TEST(cli, help_and_version) {
  EXPECT_EQ(parsed({"--help"}).what, command::help);
  // The unknown option after --version is never reported, while in the next line the same option
  // comes first and wins over --help: the first of them decides.
  EXPECT_EQ(parsed({"--version", "--frob"}).what, command::version);
  EXPECT_EQ(parsed({"--frob", "--help"}).what, command::usage);
}

}  // namespace
