// A switch that keeps the console's output off the terminal, so that a run
// without a dialogue can use the readers that print the dialogue's texts.
#pragma once

namespace fmt {

struct sink;

void mute_console(bool on);
// The sink that swallows console output while muted; nullptr otherwise.
sink* muted_console();

}  // namespace fmt
