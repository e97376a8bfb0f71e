/*
 * Maps an answer to a layout; 0 and negative numbers also give none.
 */
#include "model/layout.h"

result_layout layout_answer(int32_t answer) {
  return answer == 1 ? result_layout::column : answer == 2 ? result_layout::decade : result_layout::none;
}
