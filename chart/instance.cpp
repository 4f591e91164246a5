/*
 * Creates, resets and frees the record that stands for one block's chart. Start allocates it and
 * hangs it on the block's user-data word, the slots stored in it work on that record, and
 * terminate frees it. Initialize, enable and disable each copy the host's time into the shared
 * `machine_current_time`.
 */
#include "chart/instance.h"

#include <cstdlib>
#include <cstring>

#include "chart/debug_registration.h"
#include "chart/record.h"
#include "platform/runtime/codegen.h"
#include "platform/runtime/error.h"

namespace {

// Hooks: this chart has no data stores, no substructures and nothing of its own to release.
void chart_bind_data_stores(ChartRecord& /*instance*/) {}
void chart_prepare_substructures(ChartRecord& /*instance*/) {}
void chart_slot_prepare_substructures(ChartRecord& instance) {
  chart_prepare_substructures(instance);
}
void chart_release(ChartRecord& /*instance*/) {}

void chart_reset_state(ChartRecord& instance) {
  copy_host_time(instance);
  instance.is_active = 0;
}

void chart_on_enable(const ChartRecord& instance) { copy_host_time(instance); }
void chart_on_disable(const ChartRecord& instance) { copy_host_time(instance); }

}  // namespace

void chart_start(const ChartIdentity& chart, const ChartSlots& slots, HostBlock& block) {
  void* const storage = std::malloc(sizeof(ChartRecord));
  if (storage == nullptr) {
    rt_error("Could not allocate memory for chart instance.");
  }
  // Gives the fields not set below a defined start: `is_active`, `state_restored` and the two
  // debugger numbers are 0.
  std::memset(storage, 0, sizeof(ChartRecord));

  ChartRecord& instance = *static_cast<ChartRecord*>(storage);
  instance.registration.instance = &instance;
  instance.registration.is_embedded_matlab = 1;
  instance.registration.initialized = 0;
  instance.registration.slots = slots;
  instance.block = &block;
  // Points to the `registration` member, not to the record; `registration.instance` leads back to
  // the record. It must be set before the debugger registration, which finds the instance through
  // the block.
  block.user_data = &instance.registration;

  chart_bind_data_stores(instance);
  chart_slot_prepare_substructures(instance);
  chart_register_debugger(chart, block, DebugRegistration::full);
}

void chart_slot_initialize(const ChartIdentity& chart, ChartRecord* instance) {
  chart_register_debugger(chart, *instance->block, DebugRegistration::reset);
  chart_load_parameters(*instance);
  chart_reset_state(*instance);
}

void chart_slot_enable(ChartRecord* instance) { chart_on_enable(*instance); }

void chart_slot_disable(ChartRecord* instance) { chart_on_disable(*instance); }

void chart_slot_terminate(ChartRecord* instance) {
  if (instance == nullptr) {
    return;
  }
  // Taken out first, because the block is still needed after the record that points to it is
  // freed.
  HostBlock& block = *instance->block;
  if (is_codegen_or_external_mode(block)) {
    free_dwork_names(block);
  }
  chart_release(*instance);
  std::free(instance);
  block.user_data = nullptr;
}

void chart_load_parameters(ChartRecord& /*instance*/) {}
