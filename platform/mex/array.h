// The inside of an array. Private to the shared library.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/mex/api.h"

namespace mex {

/// Hands a new array to its maker, as a temporary when a plug-in is running.
mxArray* hand_out(OwnedArray array) noexcept;
/// The array is no call's temporary from here on.
void detach(mxArray& array) noexcept;

}  // namespace mex

struct mxArray {
  struct Field {
    std::string name;
    std::vector<OwnedArray> values;
  };

  mxClassID class_id{};
  std::size_t rows = 0;
  std::size_t columns = 0;
  /// A mark only: nothing reads an imaginary part, so none is stored.
  bool complex = false;
  bool sparse = false;
  std::string object_class;

  // The class decides which of these three is in use.
  std::vector<std::byte> data;
  std::vector<OwnedArray> cells;
  std::vector<Field> fields;

  // While the array is a temporary: the pointer to it in its call's list, and the next one there.
  mxArray** link = nullptr;
  mxArray* next = nullptr;
};
