/*
 * Converts between plain memory and arrays, and builds cells and structs for the rest of the
 * runtime. Data going out is copied into a new array of the matching class; data coming in must be
 * one real element of exactly the expected class, after fixed-point objects have been converted to
 * double. OwnedArray parameters take over their array, while bare pointers are only lent. Arrays
 * that must outlive the current call go through mx_hold, which keeps a persistent copy.
 */
#include "platform/runtime/data.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/host_calls.h"

namespace {

constexpr double two_to_the_31 = 2147483648.0;

/// NaN, and a value that does not fit, give the lowest integer.
std::int32_t truncate_to_int32(double value) {
  // The lower bound lies one below the lowest integer because the cast cuts off fractions:
  // -2147483648.5 still becomes -2147483648. NaN fails both comparisons, which keeps it away from
  // a cast that would be undefined.
  const bool fits = value > -two_to_the_31 - 1.0 && value < two_to_the_31;
  return fits ? static_cast<std::int32_t>(value) : std::numeric_limits<std::int32_t>::min();
}

struct ArrayClass {
  mxClassID id;
  const char* name;
};

ArrayClass class_of(rt_type_code type) {
  switch (type) {
    case rt_type_code::float64:
      return {mxClassID::float64, "double"};
    case rt_type_code::uint8:
      return {mxClassID::uint8, "uint8"};
    case rt_type_code::uint32:
      return {mxClassID::uint32, "uint32"};
    case rt_type_code::character:
    case rt_type_code::text_bytes:
      break;
  }
  return {mxClassID::character, "char"};
}

struct Shape {
  std::size_t rows;
  std::size_t columns;
};

// Missing dimensions count as 1: none gives 1x1, and a single 3 gives a 3x1 column.
Shape shape_of(const char* name, Dimensions dimensions) {
  if (dimensions.size() > 2) {
    rt_error("Stateflow Internal Error: '%s' has more than two dimensions.", name);
  }
  return {dimensions.empty() ? 1 : dimensions[0], dimensions.size() < 2 ? 1 : dimensions[1]};
}

void copy_bytes(const void* source, std::size_t size, void* destination) {
  std::copy_n(static_cast<const std::byte*>(source), size, static_cast<std::byte*>(destination));
}

bool is_fixed_point(const mxArray* array) {
  return std::string_view{mxGetClassName(array)}.starts_with("embedded.");
}

OwnedArray convert_to_double(OwnedArray array) {
  OwnedArray converted;
  call_matlab_fn("double", {&converted, 1}, {&array, 1});
  return converted;
}

// Once these checks have passed, the array's data is exactly one element of the expected class.
// mx_to_data relies on that when it copies the array's full size to its destination.
void check_scalar(const char* name, const mxArray* array, const ArrayClass& expected) {
  rt_assert(array != nullptr, "there is an array to convert");
  if (!mxHoldsData(array)) {
    rt_error("MATLAB expression '%s' is not numeric.\n", name);
  }
  if (mxIsSparse(array)) {
    rt_error("'%s': Sparse matrices are not supported.\n", name);
  }
  if (mxIsComplex(array)) {
    rt_error("Assignment of complex data %s to noncomplex data.", name);
  }
  if (mxGetClassID(array) != expected.id) {
    rt_error("Class of MATLAB expression '%s' is %s; expected %s.", name, mxGetClassName(array),
             expected.name);
  }
  if (mxGetNumberOfElements(array) != 1) {
    const std::string size = std::to_string(mxGetM(array)) + 'x' + std::to_string(mxGetN(array));
    rt_error("Size mismatch for MATLAB expression '%s'. Expected = %s Actual = %s\n", name, "1x1",
             size.c_str());
  }
}

void add_field(mxArray* record, const char* field, const char* record_name) {
  if (!mxAddField(record, field)) {
    rt_error("Cannot add field %s to struct %s.\n", field, record_name);
  }
}

// The text must describe at least `least_count` elements; more are accepted. The test for null has
// to stand before the calls that read the answer.
OwnedArray decode_struct(const char* text, std::size_t least_count) {
  const std::array arguments{OwnedArray{mxCreateString("mxDecode")},
                             OwnedArray{mxCreateString(text)}};
  OwnedArray decoded;
  if (call_matlab_trapped({&decoded, 1}, arguments, "sf") != 0 || !decoded ||
      mxGetClassID(decoded.get()) != mxClassID::structure ||
      mxGetNumberOfElements(decoded.get()) < least_count) {
    rt_error("Stateflow Internal Error: \nError calling 'mxDecode' for encoded struct array.\n");
  }
  return decoded;
}

}  // namespace

OwnedArray mx_from_data(const char* name, const void* data, const DataFormat& format) {
  const auto [rows, columns] = shape_of(name, format.dimensions);
  // For a single row or column both storage orders are the same, so only a real matrix such as 2x3
  // has to be in column order.
  rt_assert(format.in_column_order || rows <= 1 || columns <= 1, "a matrix is in column order");
  OwnedArray array{mxCreateDataMatrix(rows, columns, class_of(format.type).id, mxComplexity::real)};
  // The size comes from the new array, so `data` must hold at least rows * columns elements of
  // that type.
  copy_bytes(data, mxGetDataSize(array.get()), mxGetData(array.get()));
  return array;
}

void mx_to_data(const char* name, OwnedArray array, void* destination, rt_type_code type) {
  // The converted array replaces the fixed-point one before the checks, which would refuse an
  // object as not numeric.
  if (array && is_fixed_point(array.get())) {
    array = convert_to_double(std::move(array));
  }
  check_scalar(name, array.get(), class_of(type));
  copy_bytes(mxGetData(array.get()), mxGetDataSize(array.get()), destination);
}

// Reaches the upper half of the range in two steps: 3000000000 less 2147483648 is 852516352, which
// fits a signed integer, and the top bit is then added back. Negative values wrap, so -1 gives
// 4294967295. NaN gives 2147483648, and values from 4294967296 up give 0.
std::uint32_t mx_to_uint32(const mxArray* array) {
  const double value = mxGetScalar(array);
  if (value >= two_to_the_31) {
    return static_cast<std::uint32_t>(truncate_to_int32(value - two_to_the_31)) + (1U << 31);
  }
  return static_cast<std::uint32_t>(truncate_to_int32(value));
}

// Keeps a copy of its own, made persistent so that it survives the end of the running call. A null
// array just empties the holder.
void mx_hold(OwnedArray& holder, OwnedArray array) {
  mx_release(holder);
  if (array) {
    holder.reset(mxDuplicateArray(array.get()));
    mexMakeArrayPersistent(holder.get());
  }
}

void mx_release(OwnedArray& holder) { holder.reset(); }

OwnedArray mx_dup_or_null(const mxArray* array) {
  return OwnedArray{array == nullptr ? nullptr : mxDuplicateArray(array)};
}

OwnedArray mx_cell_column(std::size_t rows) { return OwnedArray{mxCreateCellMatrix_700(rows, 1)}; }

void mx_set_cell(mxArray* cell, std::size_t index, OwnedArray element) {
  // The cell becomes the owner, so the element must be released and not destroyed here as well.
  mxSetCell_700(cell, index, element.release());
}

const mxArray* mx_get_cell(const mxArray* cell, std::size_t index) {
  return cell == nullptr ? nullptr : mxGetCell_700(cell, index);
}

OwnedArray mx_struct_array(const char* name, Dimensions dimensions) {
  const auto [rows, columns] = shape_of(name, dimensions);
  return OwnedArray{mxCreateStructMatrix_730(rows, columns, 0, nullptr)};
}

void mx_set_field(mxArray* record, OwnedArray value, const char* field, const char* record_name,
                  std::size_t index) {
  // Only element 0 adds the field, so it must be set before the others; setting a later element of
  // an unknown field raises an error.
  if (index == 0) {
    add_field(record, field, record_name);
  }
  mxSetField_730(record, index, field, mx_dup_or_null(value.get()).release());
}

OwnedArray mx_decode_struct_array(std::span<const char* const> texts, std::size_t count,
                                  std::size_t count_per_text) {
  // Guarantees that the shares below add up to `count`, so that no element is left unfilled.
  rt_assert(count <= texts.size() * count_per_text, "the texts describe every element");
  constexpr const char* name = "decoded";
  OwnedArray record = mx_struct_array(name, std::array<std::size_t, 2>{1, count});
  std::size_t filled = 0;
  for (const char* text : texts) {
    // The last text used may fill fewer elements: for 5 elements at 2 per text the shares are 2, 2
    // and 1, starting at 0, 2 and 4.
    const std::size_t share = std::min(count_per_text, count - filled);
    const OwnedArray decoded = decode_struct(text, share);
    for (std::size_t number = 0; number < mxGetNumberOfFields(decoded.get()); ++number) {
      const char* const field = mxGetFieldNameByNumber(decoded.get(), number);
      // Texts may bring different fields. One that exists already is kept, and elements whose text
      // lacks a field stay null there.
      add_field(record.get(), field, name);
      for (std::size_t i = 0; i < share; ++i) {
        // A copy is needed because `decoded` still owns the value and is destroyed at the end of
        // this round.
        OwnedArray value = mx_dup_or_null(mxGetField(decoded.get(), i, field));
        mxSetField_730(record.get(), filled + i, field, value.release());
      }
    }
    filled += share;
  }
  return record;
}
