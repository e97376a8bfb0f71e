// Where a CSV writer's lines go: a file through its channel (whole or not at
// all, as every output), or a text in memory.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct line_sink {
  virtual ~line_sink() = default;
  virtual void put(std::string_view line) = 0;
};

struct text_lines final : line_sink {
  std::string text;
  void put(std::string_view line) override {
    text += line;
    text += '\n';
  }
};

// Opens path on unit for writing (held: replaced together with the other
// held files); close() completes the file.
struct channel_lines final : line_sink {
  int32_t unit;
  channel_lines(int32_t unit, std::string_view path, bool hold = false);
  void put(std::string_view line) override;
  void close();
};
