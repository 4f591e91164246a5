// Arrays as the host's own code makes and reads them.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/mex/api.h"

namespace host {

/// A word of a command line.
using Word = std::variant<double, std::string>;

/// The words as the arguments of a call.
struct CommandLine {
  explicit CommandLine(const std::vector<Word>& words);

  std::vector<OwnedArray> arrays;
  std::vector<const mxArray*> arguments;
};

OwnedArray make_array(const Word& word);
OwnedArray make_empty();
/// A 1×1 struct without fields.
OwnedArray make_struct();

// These throw `std::runtime_error` when they cannot do as they say.

/// Adds the field first when the struct does not have it.
void set_field(mxArray* record, const std::string& name, OwnedArray value, std::size_t index = 0);
const mxArray* field_of(const mxArray* record, const std::string& name, std::size_t index = 0);
std::string text_of(const mxArray* array);
OwnedArray copy_of(const mxArray* array);

std::vector<double> numbers_of(const mxArray* array);

}  // namespace host
