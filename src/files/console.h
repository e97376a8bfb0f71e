// Console dialogue helpers shared by every dialogue routine.
#pragma once
#include <string_view>

namespace fio {

// Write " " + text as a line, then wait for one input line and ignore it.
void pause(std::string_view text);

}  // namespace fio
