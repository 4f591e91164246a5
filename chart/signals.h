// The chart's three data. They live in the host's signal buffers; the chart keeps no copy.
#pragma once

#include <cstdint>

#include "platform/block/host_block.h"
#include "platform/runtime/block_access.h"
#include "platform/runtime/error.h"

// The debugger's numbers for them.
inline constexpr std::uint32_t data_u1 = 0;
inline constexpr std::uint32_t data_y = 1;
inline constexpr std::uint32_t data_u2 = 2;

/// Each is null when the host gave its port no buffer.
struct ChartSignals {
  const double* u2;
  double* y;
  const double* u1;
};

inline ChartSignals signals_of(const HostBlock& block) {
  return {.u2 = input_port_signal(block, 1),
          .y = block.outputs[1].signal,
          .u1 = input_port_signal(block, 0)};
}

/// Raises an error when the buffer is missing.
template <typename Value>
Value& require_signal(const HostBlock& block, Value* signal, const char* name) {
  if (signal == nullptr) {
    rt_error("Block '%s' has no signal buffer for '%s'.", block.path, name);
  }
  return *signal;
}
