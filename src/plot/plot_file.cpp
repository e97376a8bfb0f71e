#include "plot/plot_file.h"

#include <cstring>
#include <utility>

#include "fmt/channel.h"
#include "model/channels.h"

bool open_plot_file(const std::string& name, plot_file& f, std::string& why) {
  if (int err = fmt::stage(name, f.file)) {
    why = std::strerror(err);
    return false;
  }
  return true;
}

bool keep_plot_file(plot_file& f, std::string& why) {
  // Work whose files replace their earlier ones later, in order, holds them.
  if (fmt::holding_outputs()) {
    fmt::hold_staged(ch::result, std::move(f.file));
    f.file = fmt::staged{};
    return true;
  }
  if (int err = fmt::commit(f.file)) {
    fmt::discard(f.file);
    why = std::strerror(err);
    return false;
  }
  return true;
}

void drop_plot_file(plot_file& f) { fmt::discard(f.file); }
