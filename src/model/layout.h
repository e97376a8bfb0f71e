// The layouts a result file is written in. The dialogue's answer 1 is Column
// and 2 Decade; any other answer writes an empty result file.
#pragma once
#include <cstdint>

enum class result_layout : uint8_t { column, decade, none };

result_layout layout_answer(int32_t answer);
