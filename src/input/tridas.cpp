/*
 * Reads a whole TRiDaS text through expat: on_start, on_end and on_text pass the parser's events
 * to a walker, which tracks where in the tree it stands and, at a series' end tag, lets
 * series_done check the series and file it in done or drop it. Identifiers are made by
 * composite_titles from the measured series together, so read_tridas names and converts the series
 * after the parse has ended. A fault and a series past the capacity both stop the parser early;
 * failed and full tell them apart.
 */
#include "input/tridas.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "input/lines.h"
#include "input/tridas_names.h"
#include "input/tridas_terms.h"

namespace {

// An element's name without its namespace: the parser hands "uri|name".
std::string_view local(const XML_Char* name) {
  // The view points into the parser's own string, so it holds for the length of the callback;
  // walker::start copies the name into open.
  std::string_view n(name);
  size_t bar = n.rfind('|');
  return bar == n.npos ? n : n.substr(bar + 1);
}

const XML_Char* attribute(const XML_Char** attrs, std::string_view name) {
  // Names and values alternate, with a null pointer after the last pair. Prefixed attributes match
  // too, by their local name.
  for (const XML_Char** a = attrs; *a; a += 2)
    if (local(a[0]) == name) return a[1];
  return nullptr;
}

// "<name>", as messages show an element.
std::string tag(std::string_view name) {
  std::string t(1, '<');
  t.append(name).push_back('>');
  return t;
}

// Runs of blanks, tabs and line ends as one blank, none at the ends.
std::string squeezed(std::string_view s) {
  std::string out;
  bool gap = false;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A gap is written only before a later character, so blanks at either end vanish: " ring \n
      // width " becomes "ring width".
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

// One <values> group of a series as far as it is read.
struct values_group {
  bool ring_width = true;  // no <variable> says otherwise
  bool unitless = false;
  std::string unit_text;   // empty: no <unit>
  std::vector<written_value> written;
};

// What is gathered between a series' tags. first holds the year as written until series_done puts
// the placed year there.
struct series_read {
  bool derived = false;
  int32_t line = 0;
  std::string title;
  std::optional<int64_t> first, last;
  std::string first_suffix, last_suffix;
  int32_t first_line = 0;
  bool have_rings = false;
  values_group rings;  // the first group of ring widths
  recorded_offsets recorded;
  titled_path path;
};

// The state of the parse: open and the in_ flags tell where an event falls, while the titles,
// diameter and wood completeness of the enclosing element, sample and radius wait here for the
// series below them.
struct walker {
  XML_Parser parser = nullptr;
  int32_t capacity;
  rw_fault& fault;
  bool failed = false, rooted = false;
  int32_t root_line = 0;
  std::vector<std::string> open;  // names of the elements open, outermost first
  std::string text;               // character data since the last tag
  // Running numbers over the whole document, not restarted under a parent, so two radii with the
  // same title still differ in their titled_path.
  int32_t element = 0, sample = 0, radius = 0;
  std::string element_title, sample_title, radius_title;
  std::optional<float> diameter_cm;
  std::string dimension_unit, diameter_text;
  recorded_offsets radius_wood;  // woodCompleteness of the radius, for its series without one
  bool in_series = false, in_values = false, wood_of_series = false;
  series_read s;
  values_group group;
  std::vector<series_read> done;
  bool full = false;  // a series past the capacity ends the reading

  walker(XML_Parser p, int32_t cap, rw_fault& f) : parser(p), capacity(cap), fault(f) {}

  int32_t line() const { return int32_t(XML_GetCurrentLineNumber(parser)); }

  void fail(std::string series, int32_t at, std::string what) {
    // The first fault stands. expat may still deliver an event after it is stopped, which start
    // and end ignore once failed is set.
    if (failed) return;
    failed = true;
    fault = {std::move(series), at, std::move(what)};
    XML_StopParser(parser, XML_FALSE);
  }
  void fail_here(std::string what) { fail(in_series ? named() : "", line(), std::move(what)); }

  // A series in a message, before the titles of the whole file give its
  // identifier: the titles of its element, sample, radius and its own.
  std::string named() const {
    if (s.derived) return s.title;
    std::string n;
    for (const std::string* t : {&element_title, &sample_title, &radius_title, &s.title})
      if (!t->empty()) n += (n.empty() ? "" : "/") + *t;
    return n;
  }

  // The name of the element k levels above the innermost one open.
  std::string_view up(size_t k) const {
    // start asks before it pushes the new name and end after it pops the closed one, so in both
    // up(0) is the parent.
    return open.size() > k ? std::string_view(open[open.size() - 1 - k]) : std::string_view();
  }

  void start(std::string_view name, const XML_Char** attrs) {
    if (failed) return;
    if (!rooted) {
      rooted = true;
      root_line = line();
      if (name != "tridas") return fail("", line(), "the root element is " + tag(name) + ", not <tridas>");
    }
    text.clear();
    std::string_view parent = up(0);
    if (name == "element") {
      element++;
      element_title.clear();
      // Without this, an element that gives no diameter would pass on that of the element before
      // it.
      diameter_cm.reset();
    } else if (name == "sample") {
      sample++;
      sample_title.clear();
    } else if (name == "radius") {
      radius++;
      radius_title.clear();
      radius_wood = {};
    } else if ((name == "measurementSeries" || name == "derivedSeries") && !in_series) {
      in_series = true;
      wood_of_series = false;
      s = series_read{};
      s.derived = name == "derivedSeries";
      s.line = line();
    } else if (name == "values" && in_series && parent == (s.derived ? "derivedSeries" : "measurementSeries")) {
      in_values = true;
      group = values_group{};
    } else if (in_values && parent == "values") {
      group_item(name, attrs);
    } else if (name == "woodCompleteness" && in_series) {
      wood_of_series = true;
    } else if (name == "pith" || name == "bark") {
      presence_of(name, attrs);
    } else if (name == "dimensions") {
      dimension_unit.clear();
      diameter_text.clear();
    } else if (name == "unit" && parent == "dimensions") {
      const XML_Char* term = attribute(attrs, "normalTridas");
      // The standard term wins: end takes the text of the unit only when no term was given.
      if (term) dimension_unit = term;
    } else if ((name == "firstYear" || name == "lastYear") && in_series) {
      const XML_Char* suffix = attribute(attrs, "suffix");
      (name == "firstYear" ? s.first_suffix : s.last_suffix) = suffix ? suffix : "AD";
      if (name == "firstYear") s.first_line = line();
    }
    open.emplace_back(name);
  }

  void group_item(std::string_view name, const XML_Char** attrs) {
    if (name == "variable") {
      const XML_Char* term = attribute(attrs, "normalTridas");
      if (term) group.ring_width = same_word(squeezed(term), "ring width");
    } else if (name == "unit") {
      const XML_Char* term = attribute(attrs, "normalTridas");
      if (term) group.unit_text = term;
    } else if (name == "unitless") {
      group.unitless = true;
    } else if (name == "value" && group.ring_width && !s.have_rings) {
      // Reached only for the first group of ring widths; values of other variables are passed over
      // unchecked.
      const XML_Char* v = attribute(attrs, "value");
      if (!v) return fail_here("a <value> without its value");
      written_value w;
      if (!written_number(v, w)) return fail_here(quoted(v) + " is not a number");
      // One value more than the capacity is kept, so that series_done can tell a series that is
      // too long: with capacity 3 the fourth is stored and a fifth is not.
      if (group.written.size() <= size_t(capacity)) group.written.push_back(w);
    }
  }

  void presence_of(std::string_view name, const XML_Char** attrs) {
    if (up(0) != "woodCompleteness") return;
    const XML_Char* p = attribute(attrs, "presence");
    const std::string term = p ? p : "";
    const presence got = name == "pith" ? pith_presence(term) : bark_presence(term);
    if (got == presence::not_a_term)
      return fail_here(tag(name) + " presence " + quoted(term) + " is not a term of the standard");
    // Inside a series the term belongs to that series, elsewhere to the radius; the member pointer
    // picks pith or bark of either.
    std::optional<bool>& to = (in_series ? s.recorded : radius_wood).*(name == "pith" ? &recorded_offsets::pith
                                                                                        : &recorded_offsets::bark);
    // An unknown presence leaves the value empty, which is not the same as false for absent.
    if (got != presence::unknown) to = got == presence::present;
  }

  void end(std::string_view name) {
    if (failed) return;
    open.pop_back();
    std::string_view parent = up(0);
    const std::string t = squeezed(text);
    text.clear();
    if (name == "title") {
      if (parent == "element") element_title = t;
      else if (parent == "sample") sample_title = t;
      else if (parent == "radius") radius_title = t;
      else if (in_series && (parent == "measurementSeries" || parent == "derivedSeries")) s.title = t;
    } else if (name == "missingHeartwoodRingsToPith") {
      int64_t n;
      if (!integer_text(t, n) || n < 0) return fail_here("<missingHeartwoodRingsToPith> " + quoted(t) + " is not a count");
      (in_series ? s.recorded : radius_wood).rings_to_pith = int32_t(n);
    } else if (name == "diameter" && parent == "dimensions") {
      diameter_text = t;
    } else if (name == "unit" && parent == "dimensions") {
      if (dimension_unit.empty()) dimension_unit = t;
    } else if (name == "dimensions" && !diameter_text.empty()) {
      // Converted at the closing tag, when both the diameter and its unit are in, whichever came
      // first.
      dimensions();
    } else if ((name == "firstYear" || name == "lastYear") && in_series) {
      int64_t y;
      if (!integer_text(t, y)) return fail_here(tag(name) + " " + quoted(t) + " is not a year");
      (name == "firstYear" ? s.first : s.last) = y;
    } else if (in_values && parent == "values") {
      if (name == "variable" && t.size() > 0) group.ring_width = same_word(t, "ring width");
      if (name == "unit" && group.unit_text.empty()) group.unit_text = t;
    } else if (name == "values" && in_values) {
      in_values = false;
      // Later ring-width groups of the same series are dropped.
      if (group.ring_width && !s.have_rings) {
        s.have_rings = true;
        s.rings = std::move(group);
      }
    } else if ((name == "measurementSeries" || name == "derivedSeries") && in_series &&
               (name == "derivedSeries") == s.derived) {
      series_done();
      in_series = false;
    }
  }

  void dimensions() {
    written_value w;
    std::optional<unit> u = tridas_unit(dimension_unit);
    const std::string d = diameter_text;
    diameter_text.clear();
    if (!written_number(d, w)) return fail("", line(), "the <diameter> " + quoted(d) + " is not a number");
    if (!u) return fail("", line(), "the <diameter> is given in " +
                                        (dimension_unit.empty() ? std::string("no unit") : quoted(dimension_unit)) +
                                        ", which cannot be converted to centimetres");
    // num / den turns the written value into millimetres, and the 10 makes centimetres: 35 in a
    // unit of 10/1 is 350 mm, so 35 cm.
    diameter_cm = float(w.exact * double(u->num) / double(u->den) / 10.0);
  }

  // Judges a series at its end tag. Other variables, derived series without a unit and undated
  // series are dropped silently; the rest must pass the checks or end the file with a fault. The
  // unit is checked before the date, so an undated measured series without a unit is still a
  // fault.
  void series_done() {
    if (!s.have_rings) return;  // another variable: not read
    const values_group& g = s.rings;
    if (g.unitless || g.unit_text.empty()) {
      if (s.derived) return;  // indices, not widths
      return fail(named(), s.line, "the ring widths have no unit");
    }
    std::optional<unit> u = tridas_unit(g.unit_text);
    if (!u) return fail(named(), s.line, "the unit " + quoted(g.unit_text) + " cannot be converted to millimetres");
    if (!s.first) return;  // undated: not read
    std::optional<int32_t> first = placed_year(*s.first, s.first_suffix);
    if (!first)
      return fail(named(), s.first_line, "the year " + std::to_string(*s.first) + " " + quoted(s.first_suffix) +
                                             " cannot be placed; the suffixes are AD, BC and BP");
    if (g.written.empty()) return fail(named(), s.line, "the series holds no values");
    const int64_t count = int64_t(g.written.size());
    // Past the capacity the count is cut short and cannot be held against the last year.
    if (s.last && count <= capacity) {
      std::optional<int32_t> last = placed_year(*s.last, s.last_suffix);
      // Three values from 1900 must end in 1902.
      if (!last || int64_t(*first) + count - 1 != *last)
        return fail(named(), s.line, std::to_string(count) + " values from " + std::to_string(*s.first) + " " +
                                         s.first_suffix + " do not end in <lastYear> " +
                                         std::to_string(*s.last) + " " + s.last_suffix);
    }
    // All or nothing: a series with a woodCompleteness of its own takes none of the radius's
    // values, not even for what it leaves out.
    if (!s.derived && !wood_of_series) {
      s.recorded.pith = radius_wood.pith;
      s.recorded.bark = radius_wood.bark;
      s.recorded.rings_to_pith = radius_wood.rings_to_pith;
    }
    // A derived series would otherwise take the diameter and title of whichever element was read
    // last.
    if (!s.derived) {
      s.recorded.diameter_cm = diameter_cm;
      s.recorded.tree = element_title;
    }
    // The titles are copied now, since the next element, sample or radius overwrites them.
    s.path = {element, sample, radius, element_title, sample_title, radius_title, s.title};
    series_read& r = done.emplace_back(std::move(s));
    // Every series kept stays in memory until the parse ends, so spare room is given back.
    r.rings.written.shrink_to_fit();
    r.first = *first;
    if (count > capacity) {
      // The series that is too long is the last in done; read_tridas marks it with capacity + 1.
      full = true;
      fail_silently();
    }
  }

  // Stops the parser without a fault: the list is complete as far as it goes.
  void fail_silently() { XML_StopParser(parser, XML_FALSE); }
};

// expat calls plain C functions; w is the walker given to XML_SetUserData.
extern "C" void on_start(void* w, const XML_Char* name, const XML_Char** attrs) {
  static_cast<walker*>(w)->start(local(name), attrs);
}
extern "C" void on_end(void* w, const XML_Char* name) { static_cast<walker*>(w)->end(local(name)); }
extern "C" void on_text(void* w, const XML_Char* s, int len) {
  walker& k = *static_cast<walker*>(w);
  // expat may hand over one text in several pieces, so they are appended. Once 4096 bytes are
  // reached nothing more is added, which bounds the memory a long text takes.
  if (k.text.size() < 4096) k.text.append(s, size_t(len));
}

struct parser_free {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

bool tridas_claims(std::string_view first) {
  std::string_view t = trim(first);
  if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // a byte-order mark
  // Any XML declaration or comment is enough here; a document with another root is then refused by
  // walker::start, which names the root it found.
  if (t.substr(0, 5) == "<?xml" || t.substr(0, 4) == "<!--") return true;
  if (t.empty() || t[0] != '<') return false;
  t.remove_prefix(1);
  // Cuts the tag's name at its end, and the prefix goes next: t:tridas with attributes after it
  // leaves tridas.
  t = t.substr(0, t.find_first_of(" \t>/"));
  const size_t colon = t.find(':');
  if (colon != t.npos) t.remove_prefix(colon + 1);
  return t == "tridas";
}

bool read_tridas(std::string_view text, int32_t capacity, std::vector<tridas_series>& out,
                 rw_fault& fault) {
  // The "|" put between namespace and name is the one local cuts at.
  std::unique_ptr<XML_ParserStruct, parser_free> parser(XML_ParserCreateNS(nullptr, '|'));
  if (!parser) return fault = {"", 0, "no memory to read the XML"}, false;
  walker w(parser.get(), capacity, fault);
  XML_SetUserData(parser.get(), &w);
  XML_SetElementHandler(parser.get(), on_start, on_end);
  XML_SetCharacterDataHandler(parser.get(), on_text);
  // In pieces, so that the length of each fits the parser's int.
  constexpr size_t piece = size_t(1) << 24;
  bool parsed = true;
  for (size_t at = 0; parsed && !w.failed && !w.full;) {
    // A text of 40 MiB goes in as 16, 16 and 8 MiB, the last piece marked final. An empty text
    // still makes one final call, which expat reports as an error.
    const size_t n = std::min(piece, text.size() - at);
    const bool last = at + n == text.size();
    parsed = XML_Parse(parser.get(), text.data() + at, int(n), last) == XML_STATUS_OK;
    at += n;
    if (last) break;
  }
  // Stopping the parser also makes XML_Parse report an error, so failed and full are looked at
  // before the XML is called malformed.
  if (w.failed) return false;
  if (!parsed && !w.full) {
    fault = {"", int32_t(XML_GetCurrentLineNumber(parser.get())),
             std::string("the XML is not well formed: ") + XML_ErrorString(XML_GetErrorCode(parser.get())) +
                 " at column " + std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1)};
    return false;
  }
  if (w.done.empty()) {
    fault = {"", w.root_line, "the TRiDaS document holds no dated ring-width series"};
    return false;
  }
  // Derived series are named by their own titles, measured ones together.
  std::vector<titled_path> paths;
  for (const series_read& r : w.done)
    if (!r.derived) paths.push_back(r.path);
  const std::vector<std::string> ids = composite_titles(paths);
  size_t measured = 0;
  for (series_read& r : w.done) {
    // ids has entries for the measured series alone: for measured, derived, measured the names are
    // ids[0], the derived title and ids[1].
    const std::string id = r.derived ? r.title : ids[measured++];
    if (id.empty()) {
      fault = {"", r.line, "a series without a title to name it by"};
      return false;
    }
    tridas_series t;
    const int64_t count = int64_t(r.rings.written.size());
    t.rings = begun(id, int32_t(*r.first), int32_t(count), r.line);
    // Only the count tells of a series that is too long. For the others the unit is known to
    // convert, as series_done refused those that do not.
    if (count > capacity)
      t.rings.count = capacity + 1;
    else
      t.rings.values = in_millimetres(r.rings.written, *tridas_unit(r.rings.unit_text));
    t.recorded = std::move(r.recorded);
    t.recorded.series = id;
    out.push_back(std::move(t));
  }
  return true;
}

bool whole_text(fio::source& src, std::string& text, rw_fault& fault) {
  fio::record r;
  int32_t no = 0;
  for (;;) {
    switch (src.next(r)) {
      case fio::rs::ok:
        no++;
        // The line end is put back, so that the parser's line numbers are those of the file.
        text.append(r.s, size_t(r.len)).push_back('\n');
        continue;
      case fio::rs::end:
        return true;
      case fio::rs::fail:
        fault = {"", no, "the file cannot be read after this line"};
        return false;
      case fio::rs::too_long:
        // The line that is too long was not counted, hence no + 1.
        fault = {"", no + 1, "the line is too long to be read"};
        return false;
    }
  }
}

bool read_tridas(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault) {
  std::string text;
  std::vector<tridas_series> series;
  if (!whole_text(src, text, fault) || !read_tridas(text, capacity, series, fault)) return false;
  // A take that returns false ends the handing over, not the success of the reading.
  for (tridas_series& s : series)
    if (!take(s.rings)) break;
  return true;
}
