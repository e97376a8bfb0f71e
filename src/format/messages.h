// The runtime messages: the second line of a failure report, or the message a
// statement with an error branch hands back. Every one is written here only.
#pragma once

namespace fio::msg {

// Headings of the failure report.
inline constexpr const char* heading = "Run-time error in formatted input/output";
inline constexpr const char* system = "System Error:";

// Fields and records.
inline constexpr const char* numeric = "Illegal character in numeric input";
inline constexpr const char* past_end = "Attempt to read past end of file";
inline constexpr const char* kind = "Data edit descriptor does not suit the item";
inline constexpr const char* out_long = "Output record too long";
inline constexpr const char* in_long = "Input record too long: no line end in 256 MiB";

// Units.
inline constexpr const char* not_read = "Unit is not open for reading";
inline constexpr const char* not_written = "Unit is not open for writing";
inline constexpr const char* unit_range = "Unit number out of range";

// Format texts, as parsed.
inline constexpr const char* no_open = "Format string missing opening (";
inline constexpr const char* parens = "Format string has unmatched parens";
inline constexpr const char* quotes = "Format string has unmatched quotes";
inline constexpr const char* repeat = "Illegal repeat count";
inline constexpr const char* nonrep = "Non-repeatable format descriptor";
inline constexpr const char* holl = "Hollerith count exceeds remaining format string";
inline constexpr const char* format = "Error in format string";

// Format texts, as carried out.
inline constexpr const char* spin = "Format repeats without transferring data";
inline constexpr const char* depth = "Format group table overflow";
inline constexpr const char* no_edit = "No data edit descriptor in format for the items left";

}  // namespace fio::msg
