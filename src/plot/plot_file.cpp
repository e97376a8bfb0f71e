/*
 * Stages a plot's temporary file, then commits it, hands it over to the held outputs or discards
 * it.
 */
#include "plot/plot_file.h"

#include <cstring>
#include <utility>

#include "files/channel.h"
#include "model/channels.h"

bool open_plot_file(const std::string& name, plot_file& f, std::string& why) {
  if (int err = fio::stage(name, f.file)) {
    why = std::strerror(err);
    return false;
  }
  return true;
}

bool keep_plot_file(plot_file& f, std::string& why) {
  // Work whose files replace their earlier ones later, in order, holds them.
  if (fio::holding_outputs()) {
    // True here means handed over, not yet in place. The emptied f.file no longer refers to the
    // temporary, which the holder now owns.
    fio::hold_staged(ch::result, std::move(f.file));
    f.file = fio::staged{};
    return true;
  }
  if (int err = fio::commit(f.file)) {
    fio::discard(f.file);
    why = std::strerror(err);
    return false;
  }
  return true;
}

void drop_plot_file(plot_file& f) { fio::discard(f.file); }
