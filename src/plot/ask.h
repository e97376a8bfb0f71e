// Questions and answers of the plot dialogues: the "to > " prompt, the
// "from:" lines that show the current value, and answers held to a range.
#pragma once
#include <cstdint>
#include "format/format.h"

namespace ask {

// How an integer answer is read: list-directed, or the first four characters.
enum class as { list, i4 };

// A line holding a single blank, as some questions lead with.
void blank_line();
// "             to > ", without a line end.
void to_prompt();
// A list-directed "from:" line with the current value, "to > " and a
// list-directed real into the same field.
void change_real(const char* text, float& v);
// A minor-interval count: the "from:" line (format f with the count), "to > "
// and the answer.
void change_count(const fio::program& f, int32_t& v, as how);
// The prompt and an integer answer; one outside lo..hi gets the refusal line
// and the prompt again, and leaves v as it was until an answer fits.
void in_range(const fio::program& prompt, int32_t& v, as how, int32_t lo, int32_t hi,
              const fio::program& refusal);

}  // namespace ask
