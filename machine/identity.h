// All that the machine knows about its model.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "machine/checksum.h"
#include "platform/block/host_block.h"
#include "platform/block/method.h"
#include "platform/mex/api.h"

using ChartDispatcher = void (*)(HostBlock& block, MethodCode method, void* data);

struct ChartRow {
  /// The chart's file number, which means something only within its model.
  std::uint32_t number;
  ChartDispatcher dispatcher;
  void (*write_check_sum)(mxArray* const* target);
  OwnedArray (*build_autoinheritance)();
  OwnedArray (*build_name_capture_info)();
};

struct ModelIdentity {
  /// Also the machine's name.
  const char* name;
  std::span<const ChartRow> charts;
  Checksum default_checksum;
  Checksum machine_checksum;
  Checksum makefile_checksum;
  Checksum target_checksum;

  /// Null when the model has no such chart.
  [[nodiscard]] const ChartRow* find_chart(std::uint32_t number) const {
    const auto row = std::ranges::find(charts, number, &ChartRow::number);
    return row == charts.end() ? nullptr : &*row;
  }
};

/// Defined by the plug-in's file in `models/`.
extern const ModelIdentity model_identity;
