#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/mex/api.h"

using Checksum = std::array<std::uint32_t, 4>;

/// `target` is a real double array of at least four elements.
inline void write_checksum(mxArray* target, const Checksum& checksum) {
  std::ranges::copy(checksum, mxGetPr(target));
}
