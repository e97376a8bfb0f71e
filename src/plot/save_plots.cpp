/*
 * Derives the file names and one page layout for all figures, then builds the figures one after
 * another and passes each to save_drawing. Names and figures are paired by position alone: the
 * series in order, then the means, then the overview. plot_file_names and save_plots must
 * therefore keep the same order. A figure that fails does not stop those after it.
 */
#include "plot/save_plots.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "plot/figures.h"
#include "plot/render.h"

namespace {

struct format_name {
  plot_format f;
  const char* name;
};
constexpr format_name formats[] = {
    {plot_format::pdf, "pdf"}, {plot_format::png, "png"}, {plot_format::svg, "svg"}, {plot_format::ps, "ps"}};

const char* extension(plot_format f) {
  for (const format_name& n : formats)
    if (n.f == f) return n.name;
  return "ps";
}

// Ranges are spelled out so that the locale has no say; each byte of a multi-byte character fails
// the test.
bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '+' || c == '_';
}

// The identifier as part of a file name: no blanks around it, no "/" or
// other characters a shell or another system would stumble on.
std::string name_part(std::string_view id) {
  while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
  while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
  // One "_" replaces one byte, so "A/B" and "A:B" both become "A_B"; plot_file_names separates
  // such duplicates.
  std::string s;
  for (char c : id) s += name_char(c) ? c : '_';
  return s;
}

// The vector formats are drawn 7.5 inches wide, in points: upright on a
// portrait page of either common paper size.
constexpr int32_t vector_width = 540;

figure_page page_for(plot_format f, plot_size size) {
  figure_page p;
  p.width = vector_width;
  // Keeps the aspect, rounded to the nearest point: 1600 x 1200 gives 540 * 1200 / 1600 = 405. The
  // width must not be zero.
  p.height = int32_t(double(vector_width) * size.height / size.width + 0.5);
  p.line_scale = 0.7;  // points: 0.84 for a plain line
  switch (f) {
    case plot_format::png:
      p.device = "pngcairo";
      p.width = size.width;
      p.height = size.height;
      // Lines thicken with the image, 1.6 at 1600 pixels wide, but never go below 1.
      p.line_scale = std::max(1.0, size.width / 1000.0);  // pixels
      break;
    case plot_format::pdf:
      p.device = "pdfcairo";  // its text stays text
      break;
    case plot_format::svg:
      p.device = "svg";  // text elements, where the cairo device draws outlines
      break;
    case plot_format::ps:
      // Turned upright, the page is as wide as the figure is high: a page
      // that wide for a figure 7.5 inches wide.
      p.device = "pscairo";
      p.portrait = true;
      // For 1600 x 1200 this is 720 by 540, and the text scale below becomes 720 / 540, about
      // 1.33.
      p.width = int32_t(double(vector_width) * size.width / size.height + 0.5);
      p.height = vector_width;
      p.text_scale = double(p.width) / p.height;  // characters keep to the page, not the figure
      break;
  }
  return p;
}

bool plain_number(std::string_view s, int32_t& n) {
  if (s.empty()) return false;
  // The whole text must be consumed, so "12a", "+5" and " 5" fail, as does a number too large for
  // n. A minus sign passes here; plot_size_named turns it away by its range.
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  return err == std::errc() && end == s.data() + s.size();
}

// Capped at 2^30 so that the narrowing cannot overflow; the caller only asks whether there is at
// least one point.
int32_t points(const figure& f) {
  size_t n = 0;
  for (const figure_panel& p : f.panels)
    for (const figure_line& l : p.lines) n += l.x.size();
  return int32_t(std::min<size_t>(n, 1 << 30));
}

}  // namespace

bool plot_format_named(std::string_view name, plot_format& f) {
  for (const format_name& n : formats)
    if (name == n.name) {
      f = n.f;
      return true;
    }
  return false;
}

// Splits at the first "x", so "10x20x30" fails on its second half "20x30". s is written only on
// success and keeps its value otherwise.
bool plot_size_named(std::string_view text, plot_size& s) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int32_t w = 0, h = 0;
  if (!plain_number(text.substr(0, x), w) || !plain_number(text.substr(x + 1), h)) return false;
  if (w < 100 || w > 8000 || h < 100 || h > 8000) return false;
  s = {w, h};
  return true;
}

std::vector<std::string> plot_file_names(const std::vector<std::string_view>& ids,
                                         std::string_view result_name, std::string_view dir,
                                         plot_format f) {
  std::string stem(dir);
  if (!stem.empty() && stem.back() != '/') stem += '/';
  stem += result_name;
  stem += '_';
  const std::string ext = std::string(".") + extension(f);
  std::set<std::string> taken = {"means", "overview"};
  std::vector<std::string> names;
  for (size_t b = 1; b <= ids.size(); b++) {
    std::string part = name_part(ids[b - 1]);
    const std::string number = std::to_string(b);
    // The number is appended until the name is free: "A-3", "A", "A" give "A-3", "A" and "A-3-3",
    // as the third finds both "A" and "A-3" taken. A blank second identifier becomes "-2".
    if (part.empty()) part.append("-").append(number);
    while (taken.count(part)) part.append("-").append(number);
    taken.insert(part);
    names.push_back(stem + part + ext);
  }
  names.push_back(stem + "means" + ext);
  names.push_back(stem + "overview" + ext);
  return names;
}

int32_t save_plots(const figure_data& d, std::string_view result_name, std::string_view dir,
                   plot_format f, plot_size size, const figure_painter& paint, std::string* why) {
  std::vector<std::string_view> ids;
  for (const figure_series& s : d.series) ids.push_back(s.id);
  const std::vector<std::string> names = plot_file_names(ids, result_name, dir, f);
  const figure_page page = page_for(f, size);
  int32_t saved = 0;
  std::string failed;
  // save_drawing gets a place for its reason only while none is recorded, so a later failure
  // cannot overwrite the first.
  auto save_one = [&](const figure& fig, const std::string& name) {
    if (save_drawing(
            name, [&] { return something_to_plot(points(fig)); },
            [&](int file) { return paint(fig, page, file); }, failed.empty() ? &failed : nullptr))
      saved++;
  };
  for (size_t b = 0; b < d.series.size(); b++) save_one(series_figure(d, b), names[b]);
  save_one(means_figure(d), names[d.series.size()]);
  save_one(overview_figure(d), names[d.series.size() + 1]);
  // Written even when all went well, which clears any text the caller had there.
  if (why) *why = failed;
  return saved;
}
