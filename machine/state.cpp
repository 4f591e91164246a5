#include "machine/state.h"

#include "machine/identity.h"
#include "platform/runtime/block_access.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/entries.h"

std::int32_t machine_current_event = 0;
double machine_current_time = 0.0;
std::uint32_t machine_debug_number = 0;

namespace {

// One-shot flags, not counters: the first block to start or to terminate acts for all of them.
std::int32_t machine_startup_pending = 1;
std::int32_t machine_shutdown_pending = 0;

// Hooks for machine-level work, of which these models have none.
void machine_codegen_hook_body(HostBlock& /*block*/) {}
void machine_codegen_hook(HostBlock& block) { machine_codegen_hook_body(block); }
void machine_final_body() {}

void machine_register_debugger() {
  const auto chart_count = static_cast<std::uint32_t>(model_identity.charts.size());
  machine_debug_number =
      dbg_register_machine(model_identity.name, "sfun", 0, chart_count, {0, 0, 0});
  dbg_set_machine_event_counts(machine_debug_number, {0, 0});
  dbg_set_machine_data_count(machine_debug_number, 0);
}

void machine_clear_current_event() { machine_current_event = no_event; }

}  // namespace

int machine_start_stop_override(int /*starting*/) { return 0; }

void machine_global_startup(HostBlock& block) {
  if (machine_startup_pending == 0) {
    return;
  }
  // First of all, so that terminate also shuts down a machine whose start-up failed.
  machine_startup_pending = 0;
  machine_shutdown_pending = 1;

  if (is_codegen_mode(block)) {
    machine_codegen_hook(block);
  } else {
    machine_register_debugger();
  }
  machine_clear_current_event();
}

void machine_global_shutdown() {
  if (machine_shutdown_pending == 0) {
    return;
  }
  machine_shutdown_pending = 0;
  machine_startup_pending = 1;

  machine_final_body();
  dbg_terminate_machine();
}

int machine_startup_done() { return machine_startup_pending == 0 ? 1 : 0; }
