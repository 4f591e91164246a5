/*
 * Turns words into doubles, and doubles and arrays into text. `print_array` starts a recursion
 * that walks structs down to their data, building up the path of field names printed before each
 * value.
 */
#include "platform/host/text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/host/arrays.h"

namespace host {
namespace {

std::string format_element(double value) {
  // NaN fails the first test and infinity the second, so the cast below stays within range.
  // 1000000 is printed in full, where `format_number` would give 1e+06.
  const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
  return whole ? std::to_string(static_cast<std::int64_t>(value)) : format_number(value);
}

void print_data(std::ostream& out, const mxArray* array) {
  if (array != nullptr && mxIsChar(array)) {
    out << '"' << text_of(array) << '"';
  } else if (array == nullptr || mxGetNumberOfElements(array) == 0) {
    out << "[]";
  } else {
    const char* separator = "";
    for (const double value : numbers_of(array)) {
      out << std::exchange(separator, " ") << format_element(value);
    }
  }
}

void print_at(std::ostream& out, const std::string& path, const mxArray* array) {
  if (array == nullptr || mxGetClassID(array) != mxClassID::structure) {
    out << path << (path.empty() ? "" : ": ");
    print_data(out, array);
    out << '\n';
    return;
  }
  const std::size_t count = mxGetNumberOfElements(array);
  for (std::size_t index = 0; index < count; ++index) {
    // Only an array of several structs is numbered, from 1. Two structs with a field a print as
    // "(1).a" and "(2).a", a single one as "a"; an empty struct array prints nothing.
    const std::string element = count == 1 ? path : path + '(' + std::to_string(index + 1) + ')';
    for (std::size_t number = 0; number < mxGetNumberOfFields(array); ++number) {
      const char* const field = mxGetFieldNameByNumber(array, number);
      print_at(out, element + (element.empty() ? "" : ".") + field,
               mxGetField(array, index, field));
    }
  }
}

}  // namespace

std::optional<double> parse_number(const std::string& word) {
  // `strtod` would skip leading space, so it is refused here.
  if (word.empty() || std::isspace(static_cast<unsigned char>(word.front())) != 0) {
    return std::nullopt;
  }
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // "3x" fails, as reading stops before the x. 1e999 passes as infinity, since overflow is not
  // checked.
  return end == word.c_str() + word.size() ? std::optional{value} : std::nullopt;
}

std::string format_number(double value) {
  if (std::isnan(value)) {
    return "nan";  // its sign means nothing, and differs between processors
  }
  std::array<char, 32> buffer{};
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

void print_array(std::ostream& out, const mxArray* array) { print_at(out, "", array); }

}  // namespace host
