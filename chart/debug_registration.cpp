/*
 * Describes a chart and its instances to the debugger and the coverage service. Registration comes
 * first, because it yields the numbers that the later calls need. The chart's own description is
 * sent only when the debugger reports the chart as new, while coverage and data addresses are set
 * for each instance registered. A reset request skips all of this and clears the animation alone.
 */
#include "chart/debug_registration.h"

#include "chart/record.h"
#include "chart/signals.h"
#include "chart/step.h"
#include "machine/state.h"
#include "platform/runtime/coverage.h"
#include "platform/runtime/debugger.h"

namespace {

constexpr ChartCounts chart_counts{.states = 1, .transitions = 1, .data = 3, .events = 0};
constexpr std::uint32_t only_state = 0;
constexpr std::uint32_t only_transition = 0;

constexpr FixedPointScaling no_scaling{.is_fixed_point = false,
                                       .is_signed = false,
                                       .word = 0,
                                       .bias = 0.0,
                                       .slope = 1.0,
                                       .exponent = 0};

/// A hook: this chart calls no scripts.
void chart_map_script_numbers(std::uint32_t /*machine*/, std::uint32_t /*chart*/) {}

void describe_chart(std::uint32_t machine, std::uint32_t chart) {
  chart_map_script_numbers(machine, chart);
  dbg_chart_option_word(machine, chart, 1);
  dbg_set_chart_event_counts(machine, chart, {0, 0, 0});
  dbg_set_data_props(machine, chart, data_u1, DataScope::input, true, false, "u1");
  dbg_set_data_props(machine, chart, data_y, DataScope::output, false, true, "y");
  dbg_set_data_props(machine, chart, data_u2, DataScope::input, true, false, "u2");
  dbg_chart_info_pair(machine, chart, only_state, {0, 2});
  dbg_chart_child_count(machine, chart, 0);
  dbg_chart_info_word(machine, chart, 0);
}

void set_up_coverage(DebugTriple triple) {
  cov_init_chart(triple, {0, 0, 0, 0});
  cov_init_state(triple, only_state, {0, 0, 0, 0, 0, 0, 0});
  cov_init_transition(triple, only_transition, {0, 0, 0, 0, 0});
  cov_init_eml(triple, only_state, {1, 0, 0, 0, 0, 0, 0, 0});
  cov_init_eml_function(triple, only_state, 0, "eML_blk_kernel", {0, -1, 42});
  dbg_set_trans_cov_sizes(triple, only_transition, {0, 0, 1, 0});
}

// The addresses are those of the host's signal buffers, not of copies. A port without a buffer is
// passed on as null.
void bind_data(DebugTriple triple, const HostBlock& block) {
  for (const std::uint32_t data : {data_u1, data_y, data_u2}) {
    dbg_set_data_compiled_props(triple, data, rt_type_code::float64, {}, no_scaling, false,
                                chart_export_double);
  }
  const ChartSignals signals = signals_of(block);
  dbg_set_data_address(triple, data_u1, signals.u1, nullptr);
  dbg_set_data_address(triple, data_y, signals.y, nullptr);
  dbg_set_data_address(triple, data_u2, signals.u2, nullptr);
}

void register_instance(const ChartIdentity& chart, HostBlock& block, ChartRecord& instance) {
  // A result of 0 means that the chart was not yet known. The call also fills in `chart_number`
  // and `instance_number`, which are 0 until then, so `debug_triple` may be formed only after it.
  const bool chart_is_new =
      dbg_register_chart_instance(machine_debug_number, chart.number, chart_counts, {0, 0, 0, 0},
                                  instance.chart_number, instance.instance_number, block.path,
                                  block) == 0;
  if (chart_is_new) {
    // From here on the debugger's index stands for the chart; the file number, `chart.number`,
    // serves only to register it.
    describe_chart(machine_debug_number, instance.chart_number);
  }
  set_up_coverage(debug_triple(instance));
  if (chart_is_new) {
    // Comes after `set_up_coverage`, which sets the sizes for this same transition.
    dbg_set_trans_cov_maps(machine_debug_number, instance.chart_number, only_transition,
                           {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
  }
  bind_data(debug_triple(instance), *instance.block);
}

}  // namespace

void chart_register_debugger(const ChartIdentity& chart, HostBlock& block, DebugRegistration form) {
  if (is_codegen_mode(block)) {
    return;
  }
  // Looked up only after the code generation test, since a block without an instance raises an
  // error here.
  ChartRecord& instance = instance_of(block);
  // Both conditions must hold: with bit 0x8000 set in the root model's flags, even a `full`
  // request takes the reset branch.
  if ((block.root->model->flags & 0x8000) == 0 && form == DebugRegistration::full) {
    register_instance(chart, block, instance);
  } else {
    dbg_reset_instance_animation(debug_triple(instance));
  }
}
