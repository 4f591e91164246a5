// Binds the shared chart code to one identity. This is all that a model's file needs.
#pragma once

#include "chart/block_setup.h"
#include "chart/dispatcher.h"
#include "chart/identity.h"
#include "chart/instance.h"
#include "chart/records.h"
#include "chart/sim_state.h"
#include "chart/step.h"
#include "machine/identity.h"

/// The slots and the dispatcher take no argument that could carry the identity, so each chart gets
/// thunks of its own.
template <const ChartIdentity& Chart>
class BoundChart {
 public:
  static void dispatcher(HostBlock& block, MethodCode method, void* /*data*/) {
    chart_dispatch_method(Chart, slots, block, method);
  }

 private:
  static void step(ChartRecord* instance) { chart_slot_step(Chart, instance); }
  static void initialize(ChartRecord* instance) { chart_slot_initialize(Chart, instance); }
  static OwnedArray get_state(HostBlock& block) { return chart_slot_get_sim_state(Chart, block); }
  static OwnedArray state_info() { return chart_build_state_info(Chart); }
  static void set_state(HostBlock& block, const mxArray* state) {
    chart_slot_set_sim_state(Chart, block, state);
  }
  static std::int32_t write_rtw(HostBlock& block) {
    return chart_write_code_gen_info(Chart, block);
  }
  static void set_work_widths(HostBlock& block) { chart_set_work_widths(Chart, block); }
  static void start(HostBlock& block) { chart_start(Chart, slots, block); }

  static constexpr ChartSlots slots{
      .on_step = step,
      .on_initialize = initialize,
      .on_terminate = chart_slot_terminate,
      .on_enable = chart_slot_enable,
      .on_disable = chart_slot_disable,
      .on_get_sim_state = get_state,
      .on_get_sim_state_info = state_info,
      .on_set_sim_state = set_state,
      .on_write_rtw = write_rtw,
      .on_set_work_widths = set_work_widths,
      .on_start = start,
  };
};

/// The chart as the machine knows it.
constexpr ChartRow chart_row(const ChartIdentity& chart, ChartDispatcher dispatcher) {
  return {.number = chart.number,
          .dispatcher = dispatcher,
          .write_check_sum = chart_write_check_sum,
          .build_autoinheritance = chart_build_autoinheritance,
          .build_name_capture_info = chart_build_name_capture_info};
}
