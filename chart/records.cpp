/*
 * Builds the constant arrays that describe the chart: a checksum written into the caller's array,
 * and a struct of checksum, ports and parameters for autoinheritance. Nested parts are finished
 * under an `OwnedArray` and then released into their parent struct, so that each has one owner at
 * a time.
 */
#include "chart/records.h"

#include <algorithm>
#include <initializer_list>

#include "machine/checksum.h"

namespace {

constexpr Checksum chart_checksum{374086082, 3216526778, 1005521010, 2629280462};
constexpr Checksum autoinheritance_checksum{196119223, 3828829137, 320144704, 4160195811};

// The array behind the initializer list lives until the caller's full expression ends, so the
// field names outlast their use here.
OwnedArray struct_row(std::size_t count, std::initializer_list<const char*> fields) {
  return OwnedArray{mxCreateStructMatrix_730(1, count, fields.size(), fields.begin())};
}

OwnedArray real_matrix(std::size_t rows, std::size_t columns) {
  return OwnedArray{mxCreateDoubleMatrix_730(rows, columns, mxComplexity::real)};
}

/// Every port of the chart is a real double scalar.
OwnedArray describe_ports(std::size_t count) {
  OwnedArray ports = struct_row(count, {"size", "type", "complexity"});
  for (std::size_t port = 0; port < count; ++port) {
    OwnedArray size = real_matrix(1, 2);
    // Writes the size {1, 1}, the dimensions of a scalar.
    std::fill_n(mxGetPr(size.get()), 2, 1.0);
    // The struct takes the array over, so `release` must give it up; otherwise both would free it.
    mxSetField_730(ports.get(), port, "size", size.release());

    OwnedArray type = struct_row(1, {"base", "fixpt"});
    mxSetField_730(type.get(), 0, "base", mxCreateDoubleScalar(10));
    mxSetField_730(type.get(), 0, "fixpt", real_matrix(0, 0).release());
    mxSetField_730(ports.get(), port, "type", type.release());

    mxSetField_730(ports.get(), port, "complexity", mxCreateDoubleScalar(0));
  }
  return ports;
}

}  // namespace

void chart_write_check_sum(mxArray* const* target) { write_checksum(*target, chart_checksum); }

OwnedArray chart_build_autoinheritance() {
  OwnedArray record = struct_row(1, {"checksum", "inputs", "parameters", "outputs"});

  OwnedArray checksum = real_matrix(4, 1);
  write_checksum(checksum.get(), autoinheritance_checksum);
  mxSetField_730(record.get(), 0, "checksum", checksum.release());

  // The count of 2 gives a 1 by 2 struct array, one element per input.
  mxSetField_730(record.get(), 0, "inputs", describe_ports(2).release());
  mxSetField_730(record.get(), 0, "parameters", real_matrix(0, 0).release());
  mxSetField_730(record.get(), 0, "outputs", describe_ports(1).release());
  return record;
}
