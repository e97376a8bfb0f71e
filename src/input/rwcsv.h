// Ring-width tables as CSV: a header line whose first field names the year
// column and whose other fields are series identifiers, then one row a year,
// values in millimetres, empty or NA where a series has no ring. Fields are
// separated by commas, or by semicolons with a decimal comma; double quotes
// may enclose a field.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "files/channel.h"
#include "input/rwseries.h"

// Whether a file whose first two lines that are not blank are these claims
// the layout: a header and a row that begins with a year and holds a number.
bool csv_claims(std::string_view first, std::string_view second);

// As read_heidelberg: every series in order to take, or false with the fault.
// The whole table is read before the first series is handed over.
bool read_csv(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault);

// The field separator a header line shows: ";" (with a decimal comma) when
// one stands outside quotes, else ",".
char csv_separator(std::string_view header);
// An empty field, NA or NaN: no value.
bool csv_missing(std::string_view field);

// Splits a line at sep outside double quotes, each field without its quotes
// and the blanks around it; "" inside quotes is one quote. False when a
// quote is left open.
bool split_fields(std::string_view line, char sep, std::vector<std::string>& out);
