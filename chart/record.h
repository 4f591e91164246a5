#pragma once

#include <cstdint>

#include "machine/state.h"
#include "platform/block/host_block.h"
#include "platform/runtime/block_access.h"
#include "platform/runtime/listener.h"
#include "platform/runtime/registration.h"

/// The chart instance of one block, from start to terminate.
struct ChartRecord {
  HostBlock* block;
  /// The debugger's index for the chart, not the chart's file number.
  std::uint32_t chart_number;
  /// The debugger's index for this instance.
  std::uint32_t instance_number;
  /// Set by a restore; nothing reads it.
  std::uint8_t state_restored;
  std::uint8_t is_active;
  /// What the block's user-data word points to.
  ChartRegistration registration;
};

/// Raises an error for a block that has none.
inline ChartRecord& instance_of(const HostBlock& block) { return *registration_of(block).instance; }

inline DebugTriple debug_triple(const ChartRecord& instance) {
  return {machine_debug_number, instance.chart_number, instance.instance_number};
}

inline void copy_host_time(const ChartRecord& instance) {
  machine_current_time = *instance.block->model->time;
}
