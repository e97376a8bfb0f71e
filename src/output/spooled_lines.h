// Lines of a file that is written at the end of a run, gathered as the run
// goes: in memory while they are few, past a bound in a scratch file with no
// name, so that a run of any number of pairs keeps no more than the bound of
// them in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "files/scratch.h"
#include "output/csv_lines.h"

class spooled_lines final : public line_sink {
 public:
  // unit: the channel a failure of the scratch file is reported under.
  explicit spooled_lines(int32_t unit, size_t memory_bound = size_t(4) << 20);
  void put(std::string_view line) override;
  // Every line put, in order, to out.
  void replay(line_sink& out) const;
  // Bytes of the lines that are in memory.
  size_t held() const { return held_.size(); }
  bool spilled() const { return scratch_.is_open(); }

 private:
  int32_t unit_;
  size_t bound_;
  std::string held_;  // lines after those in the scratch file, each with its line end
  fio::scratch_file scratch_;
};
