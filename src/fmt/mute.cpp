/*
 * Keeps one sink that discards records and a per-thread switch deciding whether muted_console
 * returns it or nullptr.
 */
#include "fmt/mute.h"

#include "fmt/channel.h"

namespace fmt {

namespace {

struct nowhere final : sink {
  bool put(const char*, int32_t, bool) override { return true; }
};

nowhere swallow;
thread_local bool muted = false;

}  // namespace

void mute_console(bool on) { muted = on; }

sink* muted_console() { return muted ? &swallow : nullptr; }

}  // namespace fmt
