#pragma once

#include <string_view>

#include "platform/mex/api.h"

namespace host {

/// Decodes a struct array such as `100 S1x2'id','name'{{M[1],T"y"},{M[2],}}`: the format's version,
/// the size, the fields, and each element's values, which are numbers, texts or left empty.
/// Throws `std::runtime_error` for any other text.
OwnedArray decode_struct_array(std::string_view text);

}  // namespace host
