#include "plot/plot_file.h"

#include <cstring>

bool open_plot_file(const std::string& name, plot_file& f, std::string& why) {
  if (int err = fmt::stage(name, f.file)) {
    why = std::strerror(err);
    return false;
  }
  return true;
}

bool keep_plot_file(plot_file& f, std::string& why) {
  if (int err = fmt::commit(f.file)) {
    fmt::discard(f.file);
    why = std::strerror(err);
    return false;
  }
  return true;
}

void drop_plot_file(plot_file& f) { fmt::discard(f.file); }
