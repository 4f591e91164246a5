// What a chart instance registers with the runtime, through the user-data word of its block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/block/host_block.h"
#include "platform/mex/api.h"

/// The chart's own record, which the runtime only passes on.
struct ChartRecord;

using InstanceSlot = void (*)(ChartRecord* instance);
using BlockSlot = void (*)(HostBlock& block);

/// The runtime skips the slots marked optional when they are empty.
struct ChartSlots {
  InstanceSlot on_step = nullptr;
  InstanceSlot on_ext_mode_exec = nullptr;       // optional
  InstanceSlot before_step_new_time = nullptr;   // optional
  InstanceSlot before_step_same_time = nullptr;  // optional
  InstanceSlot after_step = nullptr;             // optional
  InstanceSlot on_initialize = nullptr;
  InstanceSlot on_terminate = nullptr;
  InstanceSlot on_enable = nullptr;
  InstanceSlot on_disable = nullptr;
  OwnedArray (*on_get_sim_state)(HostBlock& block) = nullptr;
  OwnedArray (*on_get_sim_state_info)() = nullptr;  // never called by the runtime
  void (*on_set_sim_state)(HostBlock& block, const mxArray* state) = nullptr;
  InstanceSlot on_zero_crossings = nullptr;  // optional
  InstanceSlot on_output_update = nullptr;   // optional
  InstanceSlot on_derivatives = nullptr;     // optional
  std::int32_t (*on_write_rtw)(HostBlock& block) = nullptr;
  BlockSlot on_set_work_widths = nullptr;  // never called by the runtime
  BlockSlot on_start = nullptr;            // never called by the runtime
};

struct ChartRegistration {
  /// Non-zero: with an inherited sample time the chart steps in minor time steps too.
  std::int32_t is_embedded_matlab;
  ChartRecord* instance;
  std::array<std::uint32_t, 16> reserved_words;
  /// Set by the runtime after `on_initialize`.
  std::int32_t initialized;
  std::uint32_t reserved_word;
  /// Set by the runtime after a continuous major step of a chart that has `on_output_update`.
  double last_output_time;
  ChartSlots slots;
};

static_assert(offsetof(ChartRegistration, instance) == sizeof(void*));
static_assert(offsetof(ChartRegistration, initialized) == (sizeof(void*) == 4 ? 72 : 80));
static_assert(offsetof(ChartRegistration, last_output_time) == (sizeof(void*) == 4 ? 80 : 88));
static_assert(offsetof(ChartRegistration, slots) == (sizeof(void*) == 4 ? 88 : 96));
static_assert(sizeof(ChartRegistration) == (sizeof(void*) == 4 ? 160 : 240));
