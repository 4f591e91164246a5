/*
 * Builds the struct array that lists the library functions behind the kernel's power operation,
 * together with the places they are looked up from. A constant table is first laid out as plain
 * rows; each row then becomes one element of the array, field by field, in the table's order.
 * Texts and numbers are converted by two overloads of `field_value`, and `record_name` goes along
 * with each conversion.
 */
#include <array>
#include <cstring>
#include <utility>

#include "chart/records.h"
#include "platform/runtime/data.h"

namespace {

// One lookup: `name`, used in `context` with an argument of class `dominantType`, leads to
// `resolved`. The length and both times are 0 in the rows whose `resolved` begins with `[B]`.
struct ResolvedFunctionEntry {
  const char* context;
  const char* name;
  const char* dominantType;
  const char* resolved;
  std::uint32_t fileLength;
  std::uint32_t fileTime1;
  std::uint32_t fileTime2;
};

using ResolvedFunctions = std::array<ResolvedFunctionEntry, 25>;

constexpr const char* record_name = "nameCaptureInfo";

constexpr const char* mpower_file = "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/ops/mpower.m";
constexpr const char* power_file = "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/ops/power.m";
constexpr const char* scalar_eg_file =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_scalar_eg.m";
// The part after the exclamation mark tells contexts within one file apart. In the table, such
// texts serve only as `context`, never as `resolved`.
constexpr const char* scalar_eg_any_enums =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_scalar_eg.m!any_enums";
constexpr const char* scalar_eg_zerosum =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_scalar_eg.m!zerosum";
constexpr const char* scalar_eg_allreal =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_scalar_eg.m!allreal";
constexpr const char* scalexp_alloc_file =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_scalexp_alloc.m";
constexpr const char* scalar_floor_file =
    "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/elfun/eml_scalar_floor.m";
constexpr const char* error_file = "[ILXE]$matlabroot$/toolbox/eml/lib/matlab/eml/eml_error.m";

// The rows form chains: `mpower` resolves to `mpower_file`, which is the context of the `power`
// row, whose `power_file` is in turn the context of `eml_scalexp_alloc`. The number of rows must
// match the array type: one too many does not compile, but one too few leaves null texts in the
// last element, and `strlen` would then read through null.
void chart_fill_resolved_functions(ResolvedFunctions& entries) {
  entries = {{
      {"", "mpower", "double", mpower_file, 3710, 1238434288, 0},
      {mpower_file, "nargin", "", "[B]nargin", 0, 0, 0},
      {mpower_file, "gt", "double", "[B]gt", 0, 0, 0},
      {mpower_file, "isa", "double", "[B]isa", 0, 0, 0},
      {mpower_file, "isinteger", "double", "[B]isinteger", 0, 0, 0},
      {mpower_file, "isscalar", "double", "[B]isscalar", 0, 0, 0},
      {mpower_file, "ndims", "double", "[B]ndims", 0, 0, 0},
      {mpower_file, "eq", "double", "[B]eq", 0, 0, 0},
      {mpower_file, "size", "double", "[B]size", 0, 0, 0},
      {mpower_file, "power", "double", power_file, 5380, 1228093898, 0},
      {power_file, "eml_scalar_eg", "double", scalar_eg_file, 3068, 1240262010, 0},
      {scalar_eg_any_enums, "false", "", "[B]false", 0, 0, 0},
      {scalar_eg_file, "isstruct", "double", "[B]isstruct", 0, 0, 0},
      {scalar_eg_zerosum, "class", "double", "[B]class", 0, 0, 0},
      {scalar_eg_zerosum, "cast", "double", "[B]cast", 0, 0, 0},
      {scalar_eg_zerosum, "plus", "double", "[B]plus", 0, 0, 0},
      {scalar_eg_allreal, "isreal", "double", "[B]isreal", 0, 0, 0},
      {power_file, "eml_scalexp_alloc", "double", scalexp_alloc_file, 932, 1261951870, 0},
      {scalexp_alloc_file, "minus", "double", "[B]minus", 0, 0, 0},
      {scalexp_alloc_file, "not", "logical", "[B]not", 0, 0, 0},
      {power_file, "lt", "double", "[B]lt", 0, 0, 0},
      {power_file, "eml_scalar_floor", "double", scalar_floor_file, 260, 1209330790, 0},
      {power_file, "ne", "double", "[B]ne", 0, 0, 0},
      {power_file, "eml_error", "char", error_file, 315, 1213926744, 0},
      {error_file, "strcmp", "char", "[B]strcmp", 0, 0, 0},
  }};
}

OwnedArray field_value(const char* text) {
  // The terminator is not counted: `nargin` becomes a 1 by 6 text.
  const std::array<std::size_t, 2> dimensions{1, std::strlen(text)};
  return mx_from_data(record_name, text,
                      {.type = rt_type_code::text_bytes, .dimensions = dimensions});
}

OwnedArray field_value(const std::uint32_t& number) {
  return mx_from_data(record_name, &number, {.type = rt_type_code::uint32});
}

// `index` counts from 0 and must stay below the number of elements the struct array was made with.
void set_element(mxArray* record, std::size_t index, const ResolvedFunctionEntry& entry) {
  mx_set_field(record, field_value(entry.context), "context", record_name, index);
  mx_set_field(record, field_value(entry.name), "name", record_name, index);
  mx_set_field(record, field_value(entry.dominantType), "dominantType", record_name, index);
  mx_set_field(record, field_value(entry.resolved), "resolved", record_name, index);
  mx_set_field(record, field_value(entry.fileLength), "fileLength", record_name, index);
  mx_set_field(record, field_value(entry.fileTime1), "fileTime1", record_name, index);
  mx_set_field(record, field_value(entry.fileTime2), "fileTime2", record_name, index);
}

}  // namespace

OwnedArray chart_build_name_capture_info() {
  ResolvedFunctions entries{};
  chart_fill_resolved_functions(entries);

  OwnedArray work;
  // The dimension comes from the table, so array and loop stay in step when the number of rows
  // changes.
  mx_hold(work, mx_struct_array(record_name, std::array{entries.size()}));
  for (std::size_t index = 0; index < entries.size(); ++index) {
    set_element(work.get(), index, entries[index]);
  }
  OwnedArray result;
  // `result` receives the array only after every element has been set.
  mx_hold(result, std::move(work));
  return result;
}
