#include "plot/save_plots.h"

#include <set>
#include <string>

#include "plot/render.h"
#include "plot/start.h"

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

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '+' || c == '_';
}

// The identifier as part of a file name: no blanks around it, no "/" or
// other characters a shell or another system would stumble on.
std::string name_part(std::string_view id) {
  while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
  while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
  std::string s;
  for (char c : id) s += name_char(c) ? c : '_';
  return s;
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

int32_t save_plots(const pair_tables& t, int32_t first, int32_t last, const name30& file_name,
                   std::string_view result_name, std::string_view dir, plot_format f,
                   const painter& paint) {
  std::string stem(dir);
  if (!stem.empty() && stem.back() != '/') stem += '/';
  stem += result_name;
  stem += '_';
  std::string ext = std::string(".") + extension(f);
  std::set<std::string> taken = {"means"};
  plot_settings s;
  plot_points p;
  int32_t saved = 0;
  for (int32_t b = 1; b <= t.series_count; b++) {
    std::string part = name_part(t.series_id(b).all());
    const std::string number = std::to_string(b);
    if (part.empty()) part.append("-").append(number);
    while (taken.count(part)) part.append("-").append(number);
    taken.insert(part);
    start_plot(s, p, 1, b, t, first, last);
    if (save(s, p, 1, plot_title(1, b, t, file_name), stem + part + ext, paint)) saved++;
  }
  start_plot(s, p, 2, 0, t, first, last);
  if (save(s, p, 2, plot_title(2, 0, t, file_name), stem + "means" + ext, paint)) saved++;
  return saved;
}
