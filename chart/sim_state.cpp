/*
 * Saves a chart's state in the host's form and restores it. Both directions pass through
 * `convert_state`, which has the host's `sfprivate` function translate between that form and a raw
 * cell of two elements. Saving reads the output signal and `is_active` into the cell; restoring
 * writes them back to the same places. The output lives in the host's signal buffer, so both
 * directions need that buffer as well as an instance on the block.
 */
#include "chart/sim_state.h"

#include <array>
#include <string>
#include <utility>

#include "chart/record.h"
#include "chart/records.h"
#include "chart/signals.h"
#include "platform/runtime/data.h"
#include "platform/runtime/error.h"
#include "platform/runtime/host_calls.h"

namespace {

constexpr std::size_t y_element = 0;
constexpr std::size_t activity_element = 1;
constexpr std::size_t element_count = 2;
constexpr std::size_t elements_per_text = 10;

// Only the activity name varies with the chart; for chart 4 of `halvarek` it is
// `is_active_c4_halvarek`. The two entries stand in the order of `y_element` and
// `activity_element`, and must keep it.
std::string var_info_text(const ChartIdentity& chart) {
  return R"(100 S1x2'type','srcId','name','auxInfo'{{M[1],M[5],T"y",},{M[8],M[0],T")" +
         chart.activity_name() + R"(",}})";
}

double& output_of(const ChartRecord& instance) {
  return require_signal(*instance.block, signals_of(*instance.block).y, "y");
}

void save_element(mxArray* cell, std::size_t index, const void* value, rt_type_code type) {
  OwnedArray holder;
  mx_hold(holder, mx_from_data("y", value, {.type = type}));
  mx_set_cell(cell, index, std::move(holder));
}

/// The result is persistent.
OwnedArray chart_save_raw_state(const ChartRecord& instance) {
  const double& y = output_of(instance);
  OwnedArray cell;
  mx_hold(cell, mx_cell_column(element_count));
  save_element(cell.get(), y_element, &y, rt_type_code::float64);
  save_element(cell.get(), activity_element, &instance.is_active, rt_type_code::uint8);
  OwnedArray result;
  mx_hold(result, std::move(cell));
  return result;
}

// Consumes `element`. The conversion gets a duplicate of its own, so that `element` is still there
// to be released afterwards.
template <typename Value>
Value import_element(OwnedArray element, const char* name, rt_type_code type) {
  Value value{};
  mx_to_data(name, mx_dup_or_null(element.get()), &value, type);
  mx_release(element);
  return value;
}

double chart_import_double(const ChartRecord& /*instance*/, OwnedArray element, const char* name) {
  return import_element<double>(std::move(element), name, rt_type_code::float64);
}

std::uint8_t chart_import_uint8(const ChartRecord& /*instance*/, OwnedArray element,
                                const char* name) {
  return import_element<std::uint8_t>(std::move(element), name, rt_type_code::uint8);
}

/// A hook: the debugger reads this chart's data where they live.
void chart_refresh_debugger(ChartRecord& /*instance*/) {}

void chart_restore_raw_state(const ChartIdentity& chart, ChartRecord& instance,
                             OwnedArray raw_state) {
  // Fetched first, so that a missing buffer raises its error before the instance is changed.
  double& y = output_of(instance);
  instance.state_restored = 1;

  OwnedArray work = mx_dup_or_null(raw_state.get());
  // The importer takes ownership of what it is given, so it gets a duplicate and the cell keeps
  // its own element.
  y = chart_import_double(instance, mx_dup_or_null(mx_get_cell(work.get(), y_element)), "y");
  instance.is_active =
      chart_import_uint8(instance, mx_dup_or_null(mx_get_cell(work.get(), activity_element)),
                         chart.activity_name().c_str());
  mx_release(work);

  chart_refresh_debugger(instance);
  mx_release(raw_state);
}

/// Has the host convert the state that `make_state` makes, and returns the host's answer.
OwnedArray convert_state(const ChartIdentity& chart, HostBlock& block, const char* conversion,
                         auto make_state) {
  // The host function receives, in this order, the conversion's name, the block's handle, the
  // state and the chart's state description.
  std::array<OwnedArray, 4> arguments;
  arguments[0].reset(mxCreateString(conversion));
  arguments[1].reset(mxCreateDoubleScalar(block_handle_of(block)));
  arguments[2] = make_state();
  arguments[3] = chart_build_state_info(chart);

  OwnedArray answer;
  const int status = call_matlab_trapped({&answer, 1}, arguments, "sfprivate");
  // Freed before the result is checked, so that a failed call does not leave them behind.
  for (OwnedArray& argument : arguments) {
    argument.reset();
  }
  // An empty answer counts as a failure even when the status is 0.
  if (status != 0 || !answer) {
    rt_error("Stateflow Internal Error: \nError calling '%s'.\n", conversion);
  }
  return answer;
}

OwnedArray chart_export_sim_state(const ChartIdentity& chart, HostBlock& block) {
  const ChartRecord& instance = instance_of(block);
  return convert_state(chart, block, "chart_simctx_raw2high",
                       [&] { return chart_save_raw_state(instance); });
}

void chart_import_sim_state(const ChartIdentity& chart, HostBlock& block, const mxArray* state) {
  ChartRecord& instance = instance_of(block);
  // `state` belongs to the caller, while the arguments are freed after the call, so a duplicate
  // goes in.
  const OwnedArray raw_state = convert_state(chart, block, "chart_simctx_high2raw",
                                             [&] { return OwnedArray{mxDuplicateArray(state)}; });
  // `raw_state` is const and cannot be moved from; the restore consumes a duplicate instead.
  chart_restore_raw_state(chart, instance, OwnedArray{mxDuplicateArray(raw_state.get())});
}

}  // namespace

OwnedArray chart_slot_get_sim_state(const ChartIdentity& chart, HostBlock& block) {
  return chart_export_sim_state(chart, block);
}

void chart_slot_set_sim_state(const ChartIdentity& chart, HostBlock& block, const mxArray* state) {
  chart_import_sim_state(chart, block, state);
}

OwnedArray chart_build_state_info(const ChartIdentity& chart) {
  constexpr std::array fields{"chartChecksum", "varInfo"};
  OwnedArray info{mxCreateStructMatrix_730(1, 1, fields.size(), fields.data())};

  // Kept in a named local, because the array passed below holds only a pointer into it.
  const std::string text = var_info_text(chart);
  OwnedArray var_info =
      mx_decode_struct_array(std::array{text.c_str()}, element_count, elements_per_text);

  OwnedArray checksum{mxCreateDoubleMatrix_730(1, 4, mxComplexity::real)};
  // `chart_write_check_sum` wants the address of a pointer. `row` only borrows the array, which
  // `checksum` owns until its release; the 1 by 4 shape supplies the four elements required.
  mxArray* const row = checksum.get();
  chart_write_check_sum(&row);

  mxSetField_730(info.get(), 0, "chartChecksum", checksum.release());
  mxSetField_730(info.get(), 0, "varInfo", var_info.release());
  return info;
}
