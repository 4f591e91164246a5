// Moving data between a chart and arrays. A `name` only serves the runtime's messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/mex/api.h"

enum class rt_type_code : std::int32_t {
  float64 = 0,
  uint8 = 3,
  uint32 = 7,
  character = 10,
  text_bytes = 15,
};

using Dimensions = std::span<const std::size_t>;

/// How a chart keeps real data, each element at the width of its type.
struct DataFormat {
  rt_type_code type = rt_type_code::float64;
  /// May be left false for a scalar or a vector, whose two orders are the same.
  bool in_column_order = false;
  /// At most two; one that is missing counts as 1.
  Dimensions dimensions{};
};

/// A new array holding a copy of the data.
OwnedArray mx_from_data(const char* name, const void* data, const DataFormat& format);

/// The strict conversion: stores the one element of a real, full array of exactly the class of
/// `type` at `destination`, and raises an error for anything else, null included. The host first
/// turns a fixed-point object into doubles.
void mx_to_data(const char* name, OwnedArray array, void* destination, rt_type_code type);

/// The integer part of the array's first element, for values from 0 to below 2^32. Negative values
/// wrap, larger ones give 0, and NaN, huge negative values and a missing element give 2^31.
std::uint32_t mx_to_uint32(const mxArray* array);

/// Empties the holder, then fills it with a persistent duplicate of `array` unless that is null.
void mx_hold(OwnedArray& holder, OwnedArray array);
void mx_release(OwnedArray& holder);
OwnedArray mx_dup_or_null(const mxArray* array);

OwnedArray mx_cell_column(std::size_t rows);
void mx_set_cell(mxArray* cell, std::size_t index, OwnedArray element);
/// Lends the element; null when the array is no cell or does not hold it.
const mxArray* mx_get_cell(const mxArray* cell, std::size_t index);

/// A struct array without fields.
OwnedArray mx_struct_array(const char* name, Dimensions dimensions);
/// Stores a duplicate of the value. Setting a field of element 0 adds it to the struct.
void mx_set_field(mxArray* record, OwnedArray value, const char* field, const char* record_name,
                  std::size_t index);

/// Has the host decode a 1×`count` struct array from texts of `count_per_text` elements at most.
OwnedArray mx_decode_struct_array(std::span<const char* const> texts, std::size_t count,
                                  std::size_t count_per_text);
