// One complete drawing of the two-panel plot, from device selection to plend.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include "plot/calls.h"
#include "plot/settings.h"

// kind 1 a series (title its identifier), 2 a file summary (title the file
// name). file: the open file a file device writes, nullptr for the screen.
void draw(const plot_calls& pl, const plot_settings& s, const plot_points& p, int32_t kind,
          std::string_view title, std::FILE* file);

// The PLplot device that a settings' device name stands for, without blanks:
// "Mac1" is this platform's screen device, set when the program is built.
std::string device_name(const fio::text<8>& device);
