#include "chart/step.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "chart/record.h"
#include "chart/signals.h"
#include "machine/state.h"
#include "platform/runtime/coverage.h"
#include "platform/runtime/data.h"
#include "platform/runtime/error.h"
#include "platform/runtime/host_calls.h"
#include "platform/runtime/scopes.h"
#include "platform/runtime/step_reports.h"

namespace {

constexpr std::string_view domain_error_texts =
    "EmbeddedMATLAB:power:domainError"
    "Domain error. To compute complex results, make at least one input complex, e.g. "
    "'power(complex(a),b)'.";
constexpr std::string_view domain_error_identifier = domain_error_texts.substr(0, 32);
constexpr std::string_view domain_error_message = domain_error_texts.substr(32);
static_assert(domain_error_message.size() == 102);

constexpr std::int32_t entry_tag = 0;
constexpr std::int32_t kernel_tag = 3;
constexpr std::int32_t exit_tag = 999;
constexpr std::int32_t power_line = 4;

constexpr std::array kernel_names{"nargin", "nargout", "u1", "u2", "y"};

struct KernelVariables {
  double nargin = 2.0;
  double nargout = 1.0;
  double u1;
  double u2;
  /// The debugger can show it before the power is computed.
  double y = std::numeric_limits<double>::quiet_NaN();
};

OwnedArray hold_char_row(std::string_view text) {
  const std::array<std::size_t, 2> dimensions{1, text.size()};
  const DataFormat format{
      .type = rt_type_code::character, .in_column_order = true, .dimensions = dimensions};
  OwnedArray holder;
  mx_hold(holder, mx_from_data("y", text.data(), format));
  return holder;
}

[[noreturn, gnu::noinline]] void chart_raise_domain_error(const ChartRecord& /*instance*/) {
  std::array<OwnedArray, 2> arguments;
  arguments[0] = hold_char_row(domain_error_identifier);
  arguments[1] = hold_char_row(domain_error_message);
  call_matlab_fn("error", {}, arguments);
  // Should the host's "error" return, the step has failed all the same.
  rt_error("%.*s", static_cast<int>(domain_error_message.size()), domain_error_message.data());
}

inline void report_chart_event(const ChartIdentity& chart, const ChartRecord& instance,
                               std::int32_t tag) {
  dbg_chart_event(debug_triple(instance), {1, 1}, tag, chart.chart_position, machine_current_event,
                  {0, 0}, machine_current_time, 1);
}

inline void report_line(const ChartRecord& instance, std::int32_t line) {
  dbg_eml_line(debug_triple(instance), 0, machine_current_event, line, machine_current_time, false);
}

double eML_blk_kernel(const ChartRecord& instance, double u1, double u2) {
  KernelVariables variables{.u1 = u1, .u2 = u2};
  std::array<std::int32_t, kernel_names.size()> symbol_slots;  // the debugger fills them

  dbg_scope_push(0, kernel_names, symbol_slots);
  try {
    dbg_scope_add(&variables.nargin, chart_export_double, 0);
    dbg_scope_add(&variables.nargout, chart_export_double, 1);
    dbg_scope_add(&variables.u1, chart_export_double, 2);
    dbg_scope_add(&variables.u2, chart_export_double, 3);
    dbg_scope_add(&variables.y, chart_export_double, 4);
    cov_eml_point(debug_triple(instance), {0, 0, 0}, 0);

    report_line(instance, power_line);
    if (variables.u2 < 0.0 && variables.u1 != muDoubleScalarFloor(variables.u1)) {
      chart_raise_domain_error(instance);
    }
    variables.y = muDoubleScalarPower(variables.u2, variables.u1);
    report_line(instance, -power_line);
  } catch (...) {
    // The debugger must not keep addresses into this frame.
    dbg_scope_abandon();
    throw;
  }
  dbg_scope_pop();
  return variables.y;
}

void chart_compute_output(const ChartIdentity& chart, const ChartRecord& instance) {
  const HostBlock& block = *instance.block;
  const ChartSignals signals = signals_of(block);
  const double& u2 = require_signal(block, signals.u2, "u2");
  double& y = require_signal(block, signals.y, "y");
  const double& u1 = require_signal(block, signals.u1, "u1");
  copy_host_time(instance);

  report_chart_event(chart, instance, entry_tag);
  dbg_data_value(debug_triple(instance), data_u1, u1);
  dbg_data_value(debug_triple(instance), data_y, y);  // still the previous step's
  dbg_data_value(debug_triple(instance), data_u2, u2);

  const std::int32_t saved_event = std::exchange(machine_current_event, no_event);
  report_chart_event(chart, instance, kernel_tag);
  y = eML_blk_kernel(instance, u1, u2);
  report_chart_event(chart, instance, exit_tag);
  machine_current_event = saved_event;

  dbg_check_state_consistency(debug_triple(instance));
}

}  // namespace

void chart_slot_step(const ChartIdentity& chart, ChartRecord* instance) {
  chart_compute_output(chart, *instance);
}

OwnedArray chart_export_double(ChartRecord* /*instance*/, const void* address) {
  const double value = *static_cast<const double*>(address);
  OwnedArray temporary;
  mx_hold(temporary, mx_from_data("y", &value, {.type = rt_type_code::float64}));
  OwnedArray result;
  mx_hold(result, std::move(temporary));
  return result;
}
