// The terms of the Tree-Ring Data Standard that place and scale a series: its
// units, the suffixes of its years, the presence of pith and bark, and the
// numbers its values are written as.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include "input/unit.h"

// A unit of the standard as a fraction of a millimetre: its terms
// (micrometres, 1/100th millimetres, 1/50th, 1/20th, 1/10th millimetres,
// millimetres, centimetres, metres), in any case, or the short forms um,
// 1/1000 mm, 0.001 mm, 1/100 mm, 0.01 mm, 1/10 mm, 0.1 mm, mm, cm, m. None
// for any other text.
std::optional<unit> tridas_unit(std::string_view term);

// The astronomical year (1 BC is year 0) of a year written with its suffix:
// AD as written, n BC as 1 - n, n BP (before 1950) as 1950 - n. None for
// another suffix, a year 0 AD or BC, or a year before 0.
std::optional<int32_t> placed_year(int64_t year, std::string_view suffix);

// A presence term: the pith's complete or incomplete, the bark's present,
// are present; absent is absent; unknown, and the pith's "not applicable",
// tell nothing; any other text is none of them.
enum class presence { not_a_term, unknown, absent, present };
presence pith_presence(std::string_view term);
presence bark_presence(std::string_view term);

// A value as written: its digits as a whole number and the places after the
// decimal point, or (with an exponent or many digits) only its nearest value.
struct written_value {
  int64_t digits = 0;
  int32_t places = 0;
  bool plain = true;
  double exact = 0;
};
// A decimal number with an optional sign and exponent; false for any other text.
bool written_number(std::string_view text, written_value& v);

// A series' values written in unit u, in millimetres. Values that are whole
// hundredths of a millimetre (and not written in micrometres) give the floats
// a decade file of hundredths gives, whole thousandths those of a decade file
// of thousandths; other values the nearest float of their value.
std::vector<float> in_millimetres(const std::vector<written_value>& values, unit u);
