// Reading the words of a command line.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "platform/mex/api.h"

/// A text argument, read into a buffer of `Size` bytes. A longer text is cut silently.
template <std::size_t Size>
class CommandWord {
 public:
  explicit CommandWord(const mxArray* argument) {
    mxGetString_730(argument, buffer_.data(), Size);
    buffer_.back() = '\0';
  }

  [[nodiscard]] const char* text() const { return buffer_.data(); }
  bool operator==(const char* word) const { return std::strcmp(text(), word) == 0; }

 private:
  std::array<char, Size> buffer_{};
};

/// Whether the line has at least `least_count` arguments (1 or more) and begins with `word`.
template <std::size_t Size>
bool is_command(Arguments line, std::size_t least_count, const char* word) {
  return line.size() >= least_count && mxIsChar(line[0]) && CommandWord<Size>(line[0]) == word;
}
