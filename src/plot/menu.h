// The plot options menu: one answer, and what display is to do with it.
#pragma once
#include <cstdint>
#include "format/text.h"
#include "plot/settings.h"

enum class menu_action { stay, leave, redraw, reset, save };

// Shows the menu and reads one answer. Style options and the y3 options are
// carried out here (stay); [n]o more plots sets plot_kind to 0 (leave);
// [s]ave reads plot_file_name (save), or refuses a name longer than its 40
// characters in one line (stay).
menu_action plot_menu(plot_settings& s, int32_t& plot_kind, fio::text<40>& plot_file_name);
