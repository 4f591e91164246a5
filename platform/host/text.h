// Numbers and arrays as people write and read them.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/mex/api.h"

namespace host {

/// The number that the whole word spells, "nan" and "inf" included.
std::optional<double> parse_number(const std::string& word);

/// The shortest text that reads back as exactly this value.
std::string format_number(double value);

/// Data on one line, with whole numbers in full; a struct array on one line for each field.
void print_array(std::ostream& out, const mxArray* array);

}  // namespace host
