/*
 * Turns argv into a command that main acts on, and prints the help and version texts. parse walks
 * the options once, storing each in the command and refusing a bad value on the spot; rules
 * between options wait until the walk is over, because options may come in any order. Runs with
 * offsets per series then go to table_run, the others through the pairing checks at the end of
 * parse. A refusal stops nothing by itself: it comes back as a command of kind usage, whose text
 * main hands to usage_error. getopt_long keeps its position in globals, so two calls of parse must
 * not overlap.
 */
#include "run/cli.h"

#include <getopt.h>

#include <cstdlib>

#include <algorithm>
#include <string_view>
#include <vector>

#include "compute/trees.h"
#include "files/fail.h"
#include "format/format.h"
#include "input/series_offsets.h"
#include "plot/save_plots.h"
#include "run/report.h"
#include "model/limits.h"

#ifndef LORVAK_VERSION
// A build that defines its own value must give a string literal: version() takes the length from
// sizeof, which a pointer would make wrong.
#define LORVAK_VERSION "0"
#endif

namespace {

// Values start at 256, above the character codes, so an id cannot be mistaken for the 1 that
// getopt_long returns for a file name, for ':' or '?', or for the character of an unknown short
// option in optopt.
enum id : int { o_pith = 256, o_diameter, o_format, o_layout, o_lists, o_output_dir, o_quiet,
                o_help, o_version, o_csv, o_plots, o_plot_format, o_distance, o_bakker, o_bark,
                o_match_ids, o_jobs, o_plot_size, o_offsets, o_method, o_stc, o_offsets_from_file };

// With a null flag, getopt_long returns the id in the last column. It also takes an unambiguous
// abbreviation, so --dia means --diameter, and a new name sharing that beginning would turn the
// short form into an error. The all-null row ends the table for getopt_long and for name_of.
const option longs[] = {
    {"pith", no_argument, nullptr, o_pith},
    {"diameter", no_argument, nullptr, o_diameter},
    {"distance", no_argument, nullptr, o_distance},
    {"bakker", no_argument, nullptr, o_bakker},
    {"bark", no_argument, nullptr, o_bark},
    {"match-ids", no_argument, nullptr, o_match_ids},
    {"format", required_argument, nullptr, o_format},
    {"layout", required_argument, nullptr, o_layout},
    {"lists", no_argument, nullptr, o_lists},
    {"output-dir", required_argument, nullptr, o_output_dir},
    {"quiet", no_argument, nullptr, o_quiet},
    {"csv", no_argument, nullptr, o_csv},
    {"plots", required_argument, nullptr, o_plots},
    {"plot-format", required_argument, nullptr, o_plot_format},
    {"plot-size", required_argument, nullptr, o_plot_size},
    {"jobs", required_argument, nullptr, o_jobs},
    {"offsets", required_argument, nullptr, o_offsets},
    {"offsets-from-file", no_argument, nullptr, o_offsets_from_file},
    {"method", required_argument, nullptr, o_method},
    {"stc", required_argument, nullptr, o_stc},
    {"help", no_argument, nullptr, o_help},
    {"version", no_argument, nullptr, o_version},
    {nullptr, 0, nullptr, 0},
};

// Finds the long name by its id, for messages that quote an option as it is typed. An id outside
// the table gives "?".
std::string name_of(int v) {
  for (const option* o = longs; o->name; o++)
    if (o->val == v) return std::string("--") + o->name;
  return "?";
}

// Why a READ format cannot read the offset values, or "" when it can. The
// dialogue holds the format in 30 characters; it is checked in that form.
std::string format_problem(const std::string& text) {
  // Measured before the name30 is built, so that a longer text is refused here rather than checked
  // in a shortened form.
  if (text.size() > size_t(name30::size)) return "longer than 30 characters";
  const fio::program p = fio::compile(name30(text).all());
  if (p.err) return p.err;
  for (const fio::op& o : p.ops) {
    if (o.code != fio::opc::data) continue;
    if (o.kind == 'A' || o.kind == 'L')
      return std::string("its first edit descriptor, ") + o.kind + ", reads no number";
    return "";
  }
  return "no edit descriptor reads a value";
}

// Marks c itself and returns a copy of it, so a check can be written as a single return
// refuse(...) wherever it stands.
command refused(command& c, std::string what) {
  c.what = command::usage;
  c.error = std::move(what);
  return c;
}

// A run whose offsets come from one table or from the ring-width files
// themselves: the arguments are ring-width files only, and nothing describes
// offset files.
command table_run(command& c, const std::vector<int>& kinds, bool formatted, bool plot_format_given,
                  bool plot_size_given) {
  auto refuse = [&](std::string what) { return refused(c, std::move(what)); };
  // With both sources given, the messages speak of the table.
  const bool table = !c.o.offsets_table.empty();
  const std::string by = table ? "--offsets" : "--offsets-from-file";
  const std::string holder = table ? "the table holds" : "the ring-width files hold";
  // One kind is enough to refuse, and the first one given is named: --offsets t.csv --bakker
  // --pith reports --offsets and --bakker.
  if (!kinds.empty()) return refuse(by + " and " + name_of(kinds[0]) + " exclude each other: " + holder + " each series' values");
  if (c.o.bark)
    return refuse(table ? "--offsets and --bark exclude each other: the table's column bark_cm holds the bark"
                        : "--offsets-from-file and --bark exclude each other: a bark thickness goes in an offsets table's column bark_cm");
  if (c.o.match_ids) return refuse(by + " and --match-ids exclude each other: " + (table ? "the table's rows name" : "the files' records name") + " their series");
  if (formatted) return refuse(by + " and --format exclude each other: " + (table ? "the table is read by its header" : "the files are read by their layout"));
  if (plot_format_given && c.o.plots_dir.empty()) return refuse("--plot-format goes with --plots DIR");
  if (plot_size_given && c.o.plots_dir.empty()) return refuse("--plot-size goes with --plots DIR");
  const size_t n = c.o.files.size();
  // Tested before the empty count, so --lists without a file asks for RWLIST instead of reporting
  // no input files. Without --lists, one file or more will do, since nothing is paired here.
  if (c.o.lists && n != 1) return refuse("--lists with " + by + " takes one file: RWLIST");
  if (n == 0) return refuse("no input files");
  return c;
}

}  // namespace

// The first problem met is the one reported: the loop takes the arguments from left to right, and
// the checks after it run in the order written. An option with a value that is given twice keeps
// the last one.
command parse(int argc, char* argv[]) {
  command c;
  auto refuse = [&](std::string what) { return refused(c, std::move(what)); };
  // The kinds of offset file named, in the order given.
  std::vector<int> kinds;
  // The stored text alone does not tell whether an option was given, so these flags do. An empty
  // --format sets formatted and is then judged by its text, not reported as missing.
  bool formatted = false, plot_format_given = false, plot_size_given = false;
  // Keeps getopt_long from printing messages of its own; the refusals below word them instead.
  opterr = 0;
  optind = 0;  // from the start, also when parsed before
  // "-": file names are handed out in their place among the options.
  for (int ch; (ch = getopt_long(argc, argv, "-:", longs, nullptr)) != -1;) {
    switch (ch) {
      case 1:
        c.o.files.emplace_back(optarg);
        break;
      case o_pith:
      case o_diameter:
      case o_distance:
      case o_bakker:
        // Repeating a kind changes nothing: --pith --pith leaves one entry, while --pith --bakker
        // leaves two and is refused after the loop.
        if (std::find(kinds.begin(), kinds.end(), ch) == kinds.end()) kinds.push_back(ch);
        break;
      case o_bark:
        c.o.bark = true;
        break;
      case o_match_ids:
        c.o.match_ids = true;
        break;
      case o_format:
        c.o.format = optarg;
        formatted = true;
        break;
      case o_layout:
        if (std::string_view(optarg) == "column") c.o.layout = result_layout::column;
        else if (std::string_view(optarg) == "decade") c.o.layout = result_layout::decade;
        else return refuse("--layout takes column or decade, not '" + std::string(optarg) + "'");
        break;
      case o_lists:
        c.o.lists = true;
        break;
      case o_output_dir:
        // An empty output_dir already means that none was given, and results would then go beside
        // their ring-width files. --plots and --offsets refuse an empty name because theirs is
        // read the same way.
        if (!*optarg) return refuse("--output-dir needs a directory name");
        c.o.output_dir = optarg;
        break;
      case o_quiet:
        c.o.quiet = true;
        break;
      case o_csv:
        c.o.csv = true;
        break;
      case o_plots:
        if (!*optarg) return refuse("--plots needs a directory name");
        c.o.plots_dir = optarg;
        break;
      case o_jobs: {
        char* end = nullptr;
        long n = std::strtol(optarg, &end, 10);
        // strtol leaves end at the first character it cannot use, so 4x fails on *end; an empty
        // text would pass that test and is caught first. A number too large for a long comes back
        // as LONG_MAX or LONG_MIN and fails the range, which also makes the cast to int32_t exact.
        if (!*optarg || *end || n < 1 || n > 64)
          return refuse("--jobs takes a number of pairs from 1 to 64, not '" + std::string(optarg) + "'");
        c.o.jobs = int32_t(n);
        break;
      }
      case o_offsets:
        if (!*optarg) return refuse("--offsets needs a table's file name");
        c.o.offsets_table = optarg;
        break;
      case o_offsets_from_file:
        c.o.offsets_from_file = true;
        break;
      case o_method:
        // Only the spelling is checked here, and the text is kept. Whether the run has an offset
        // source for the method to go with is settled after the loop.
        if (!method_named(optarg))
          return refuse("--method takes pith, distance, diameter or bakker, not '" + std::string(optarg) + "'");
        c.o.method = optarg;
        break;
      case o_stc:
        if (!stc_named(optarg))
          return refuse("--stc takes the site, tree and core characters of an identifier as S,T,C "
                        "(0 to 8 each, S+T at least 1, at most 8 in all), not '" +
                        std::string(optarg) + "'");
        c.o.stc = optarg;
        break;
      case o_plot_format: {
        // The parsed value is dropped: the call serves as the check and the options keep the text,
        // as for --plot-size below.
        plot_format f;
        if (!plot_format_named(optarg, f))
          return refuse("--plot-format takes pdf, png, svg or ps, not '" + std::string(optarg) + "'");
        c.o.plot_format = optarg;
        plot_format_given = true;
        break;
      }
      case o_plot_size: {
        plot_size size;
        if (!plot_size_named(optarg, size))
          return refuse("--plot-size takes WIDTHxHEIGHT in pixels, each 100 to 8000, not '" +
                        std::string(optarg) + "'");
        c.o.plot_size = optarg;
        plot_size_given = true;
        break;
      }
      case o_help:
        // Ends the walk at once: --help --nonsense shows the help, while --nonsense --help is a
        // usage error, since the wrong option is met first. The checks for required options are
        // passed over too.
        c.what = command::help;
        return c;
      case o_version:
        c.what = command::version;
        return c;
      // The colon in "-:" makes getopt_long return this for a missing value instead of '?'; optopt
      // then holds the option's id.
      case ':':
        return refuse("option '" + name_of(optopt) + "' needs a value");
      default:
        // Three cases share '?'. optopt is the id when an option without a value got one, as in
        // --quiet=1; the character for an unknown short option such as -x; and 0 for an unknown or
        // ambiguous long name, which is quoted from argv because optind has already moved past it.
        if (optopt >= o_pith) return refuse("option '" + name_of(optopt) + "' takes no value");
        if (optopt) return refuse(std::string("unknown option '-") + char(optopt) + "'");
        return refuse("unknown option '" + std::string(argv[optind - 1]) + "'");
    }
  }
  // The loop ends early at --, and what follows is a file name even when it starts with a dash.
  for (int i = optind; i < argc; i++) c.o.files.emplace_back(argv[i]);

  // Returns before the rules for offset files, which would demand a kind and a --format that
  // table_run refuses.
  if (offsets_per_series(c.o)) return table_run(c, kinds, formatted, plot_format_given, plot_size_given);
  if (!c.o.method.empty()) return refuse("--method goes with --offsets TABLE or --offsets-from-file");
  if (kinds.size() > 1)
    return refuse(name_of(kinds[0]) + " and " + name_of(kinds[1]) + " exclude each other");
  if (kinds.empty()) return refuse("one of --pith, --diameter, --distance and --bakker is required");
  const int kind = kinds[0];
  // kinds holds exactly one id here, and only the four kind options enter it, so the last branch
  // can only mean --bakker.
  c.o.offset_kind = kind == o_pith       ? offset_method::pith
                    : kind == o_diameter ? offset_method::diameter
                    : kind == o_distance ? offset_method::distance
                                         : offset_method::bakker;
  if (c.o.bark && kind != o_diameter) return refuse("--bark goes with --diameter");
  if (!formatted) return refuse("--format is required: the READ format of the offset files");
  if (std::string why = format_problem(c.o.format); !why.empty())
    return refuse("--format '" + c.o.format + "': " + why);
  if (plot_format_given && c.o.plots_dir.empty())
    return refuse("--plot-format goes with --plots DIR");
  if (plot_size_given && c.o.plots_dir.empty()) return refuse("--plot-size goes with --plots DIR");
  const size_t n = c.o.files.size();
  // Tested before the parity of n, because with --lists the names are two lists and not a pair; a
  // single name is answered with the two expected.
  if (c.o.lists && n != 2) return refuse("--lists takes two files: RWLIST OFFSETLIST");
  if (n == 0) return refuse("no input files");
  // Files pair up in the order given: 4 names make 2 pairs, 3 leave the last one without its
  // offset file.
  if (n % 2) return refuse("an odd number of files: each ring-width file needs its offset file");
  return c;
}

// gather calls this too, for files it cannot open, so status 2 covers more than the options.
void usage_error(const std::string& what) {
  fio::stop("lorvak: " + what + "\nTry 'lorvak --help'.", 2);
}

// The text is one Fortran-style format passed as a template argument, with no data to go with it.
// Each / starts a new line and // leaves a blank one; an apostrophe inside the text is doubled, so
// Bakker''s prints as Bakker's. Limits quoted here, such as 1 to 64 jobs, are typed by hand and
// have to follow the checks in parse.
void help() {
  say(fio::fixed<
      "('Usage: lorvak'"
      "/'       lorvak [OPTION]... RWFILE OFFSETFILE [RWFILE OFFSETFILE]...'"
      "/'       lorvak [OPTION]... --lists RWLIST OFFSETLIST'"
      "/'       lorvak [OPTION]... --offsets TABLE RWFILE... (or --lists RWLIST)'"
      "/'       lorvak [OPTION]... --offsets-from-file RWFILE... (or --lists RWLIST)'"
      "/'Without arguments, the dialogue asks for the files and settings of the run.'"
      "/'With arguments, a batch run: each ring-width file is read with its offset'"
      "/'file, its result file written, and at the end the three summary files.'"
      "//'  --pith            the offset files hold pith estimates (integers)'"
      "/'  --diameter        the offset files hold stem diameters in cm (reals)'"
      "/'  --bark            with --diameter: each line holds the bark thickness in'"
      "/'                    cm after the diameter, e.g. --format (f6.1,f5.2)'"
      "/'  --distance        the offset files hold the distance from the first'"
      "/'                    measured ring to the pith in mm (reals)'"
      "/'  --bakker          each line holds the rings missing to the pith, the'"
      "/'                    distance to the pith (mm) and the diameter (cm), for'"
      "/'                    Bakker''s proportional method, e.g. --format (i3,2f6.1)'"
      "/'  --match-ids       each offset line names its series after its values;'"
      "/'                    values go to the series of that name, not by position'"
      "/'  --offsets TABLE   the offsets of every series from one CSV table with the'"
      "/'                    columns series, and any of file, pith_rings, po,'"
      "/'                    d2pith_mm, diameter_cm, bark_cm and tree; each series'"
      "/'                    takes the method its values call for'"
      "/'  --offsets-from-file'"
      "/'                    the offsets of every series from what its ring-width'"
      "/'                    file records (TRiDaS, Heidelberg), matched and checked'"
      "/'                    as a table''s rows; with --offsets the table''s values'"
      "/'                    go first'"
      "/'  --method M        with --offsets or --offsets-from-file: the method of'"
      "/'                    every series, pith, distance, diameter or bakker'"
      "/'  --stc S,T,C       trees from the identifiers: S site, T tree and C core'"
      "/'                    characters; the cores of a tree share site and tree'"
      "/'  --format FMT      the READ format of an offset line, e.g. (i2) or (f4.1)'"
      "/'  --layout LAYOUT   result file layout: column (the default) or decade'"
      "/'  --lists           the two files named are lists of ring-width files and'"
      "/'                    of their offset files, one name a line'"
      "/'  --output-dir DIR  write the result and summary files into DIR (created'"
      "/'                    if missing); a result is named after the base name of'"
      "/'                    its ring-width file, with _BAI'"
      "/'  --quiet           show only warnings and errors'"
      "/'  --csv             also write NAME_BAI.csv and NAME_BAI_wide.csv beside'"
      "/'                    each result file and means.csv beside the summary'"
      "/'                    files (for R, Python); with trees NAME_trees_wide.csv'"
      "/'                    and trees.csv too'"
      "/'  --plots DIR       save a figure of every series, the means and an overview'"
      "/'                    of every pair into DIR (created if missing); no display'"
      "/'                    needed'"
      "/'  --plot-format F   the format of those plots: png (the default), pdf, svg, ps'"
      "/'  --plot-size WxH   their size: pixels of a PNG (1600x1200 by default); PDF,'"
      "/'                    SVG and PostScript in the same aspect'"
      "/'  --jobs N          work on N pairs at once (1 to 64; by default the'"
      "/'                    machine''s cores, at most 4); the files and lines are'"
      "/'                    those of one pair after the other'"
      "/'  --help            show this text'"
      "/'  --version         show the version and the capacities built in'"
      "//'One of --pith, --diameter, --distance and --bakker, and --format, are'"
      "/'required, unless --offsets or --offsets-from-file gives the offsets.'"
      "//'Exit status: 0 done; 1 the run stopped on its input, with a message; 2 a'"
      "/'usage error (nothing read or written); 255 an input or output failure.'"
      "/'Manual page: man lorvak')">(),
      {});
}

void version() {
  // sizeof counts the terminating null, which the - 1 drops: "0" has size 2 and prints one
  // character.
  say(fio::fixed<"('lorvak ',a)">(), {fio::txt(LORVAK_VERSION, int32_t(sizeof LORVAK_VERSION - 1))});
  // The values fill the i4 fields in the order listed, so a new row needs its value at the
  // matching place.
  say(fio::fixed<"('series per ring-width file  ',i4,'  (build setting LORVAK_MAX_SERIES)'"
                 "/'calendar years         1 to ',i4,'  (build setting LORVAK_MAX_YEAR)'"
                 "/'file pairs per run          ',i4,'  (build setting LORVAK_MAX_FILES)')">(),
      {fio::it(max_series), fio::it(max_year), fio::it(max_files)});
}
