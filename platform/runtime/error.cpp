/*
 * Keeps the latest error text in one buffer and throws it as an exception: `rt_error` formats and
 * raises in one go, while a caller with a finished text stores it first and then calls `rt_raise`.
 */
#include "platform/runtime/error.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

std::string error_buffer;

}  // namespace

void rt_error(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  // This pass only measures. It uses up the argument list, so the second pass starts it anew.
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);

  error_buffer = std::move(text);
  rt_raise();
}

void rt_raise() {
  // An empty status would read as success.
  throw std::runtime_error(error_buffer.empty() ? "An error without a text was raised."
                                                : error_buffer);
}

void rt_set_error_text(std::string_view text) { error_buffer = text; }

void rt_reset_error_state() { error_buffer.clear(); }

void rt_set_error_status(const HostBlock& block, std::string_view text) {
  const std::span<char> status = block.root->error_status;
  // `copy` returns the number of characters written, which leaves room for the terminator: a
  // status of 4 characters keeps "abc" of "abcdef".
  status[text.copy(status.data(), status.size() - 1)] = '\0';
}
