/*
 * Carries out the host's block methods. Work widths, start and parameters go through the machine's
 * dispatch, while the others call the routines in the slots of the chart that is registered in the
 * block; of these only terminate tests whether there is one. Start and outputs run under
 * `error_guard`, which turns an error into the block's status; from the other methods it travels
 * on to the caller.
 */
#include "platform/runtime/methods.h"

#include "platform/runtime/block_access.h"
#include "platform/runtime/entries.h"
#include "platform/runtime/error.h"
#include "platform/runtime/locks.h"
#include "platform/runtime/routing.h"

namespace {

// Only the low byte counts: 0x100 does not skip the work, 0x101 does.
bool machine_skips(int starting) { return (machine_start_stop_override(starting) & 0xFF) != 0; }

// For slots that a chart may leave null. Those called directly in this file must be filled.
void call_if_filled(const ChartRegistration& chart, InstanceSlot ChartSlots::*slot) {
  if (const InstanceSlot routine = chart.slots.*slot) {
    routine(chart.instance);
  }
}

// With an `on_output_update` routine, the chart steps at major time steps only and refreshes its
// outputs at minor ones too. Without it, the step itself runs at both kinds.
void run_continuous_outputs(ChartRegistration& chart, const HostModelInfo& model) {
  const bool major = model.major_step != 0;
  if (chart.slots.on_output_update != nullptr) {
    if (major) {
      chart.slots.on_step(chart.instance);
      chart.last_output_time = *model.time;
    }
    chart.slots.on_output_update(chart.instance);
    return;
  }

  // A major step counts as new time even if the clock stands still. With both times at 0.2, it
  // takes `before_step_new_time`, and a minor step takes `before_step_same_time`.
  const bool new_time = major || *model.time != model.previous_time;
  call_if_filled(chart,
                 new_time ? &ChartSlots::before_step_new_time : &ChartSlots::before_step_same_time);
  chart.slots.on_step(chart.instance);
  if (major) {
    call_if_filled(chart, &ChartSlots::after_step);
  }
}

/// For a chart whose step depends on the kind of time step. Out of line, to keep the usual road
/// short.
[[gnu::noinline]] void run_timed_outputs(ChartRegistration& chart, const HostBlock& block) {
  if (block.sample_period == continuous_sample_period) {
    // With any other period, a minor step leaves the chart untouched.
    run_continuous_outputs(chart, *block.model);
  } else if (block.model->major_step != 0) {
    chart.slots.on_step(chart.instance);
  }
}

}  // namespace

void rt_set_work_widths(HostBlock& block) {
  rt_dispatch_to_machine(block, MethodCode::set_work_widths, nullptr);
}

void rt_start(HostBlock& block) {
  error_guard(block, [&] {
    if (machine_skips(1)) {
      return;
    }
    machine_global_startup(block);
    rt_dispatch_to_machine(block, MethodCode::start, nullptr);
    // Reached only if the dispatch raised nothing. A lock that is already held is not added to, so
    // the start of a second block leaves the count as it is.
    if (!mexIsLocked()) {
      mexLock();
    }
  });
}

void rt_process_parameters(HostBlock& block) {
  rt_dispatch_to_machine(block, MethodCode::process_parameters, nullptr);
}

void rt_initialize_conditions(HostBlock& block) {
  ChartRegistration& chart = registration_of(block);
  chart.slots.on_initialize(chart.instance);
  // Set after the routine, so an error inside it leaves the mark as it was.
  chart.initialized = 1;
}

void rt_outputs(HostBlock& block) {
  error_guard(block, [&] {
    ChartRegistration& chart = registration_of(block);
    if (block.sample_period == inherited_sample_period && chart.is_embedded_matlab != 0)
        [[likely]] {
      chart.slots.on_step(chart.instance);
    } else {
      run_timed_outputs(chart, block);
    }
  });
}

void rt_derivatives(HostBlock& block) {
  call_if_filled(registration_of(block), &ChartSlots::on_derivatives);
}

void rt_zero_crossings(HostBlock& block) {
  call_if_filled(registration_of(block), &ChartSlots::on_zero_crossings);
}

void rt_ext_mode_exec(HostBlock& block) {
  call_if_filled(registration_of(block), &ChartSlots::on_ext_mode_exec);
}

void rt_enable(HostBlock& block) {
  const ChartRegistration& chart = registration_of(block);
  chart.slots.on_enable(chart.instance);
}

void rt_disable(HostBlock& block) {
  const ChartRegistration& chart = registration_of(block);
  chart.slots.on_disable(chart.instance);
}

std::int32_t rt_write_rtw(HostBlock& block) {
  return registration_of(block).slots.on_write_rtw(block);
}

OwnedArray rt_get_sim_state(HostBlock& block) {
  return registration_of(block).slots.on_get_sim_state(block);
}

void rt_set_sim_state(HostBlock& block, const mxArray* state) {
  rt_assert(state != nullptr, "the host passes a state to restore");
  registration_of(block).slots.on_set_sim_state(block, state);
}

void rt_terminate(HostBlock& block) {
  if (machine_skips(0)) {
    return;
  }
  // Drops a text left by an earlier error, which an `rt_raise` during terminate could otherwise
  // repeat.
  rt_reset_error_state();
  // A block without a registration skips only this call; the shutdown and the release of the locks
  // still follow.
  if (const ChartRegistration* const chart = block.user_data) {
    chart->slots.on_terminate(chart->instance);
  }
  // From here on, a repeated terminate finds no chart and does not call its routine again.
  block.user_data = nullptr;
  machine_global_shutdown();
  rt_release_locks();
}
