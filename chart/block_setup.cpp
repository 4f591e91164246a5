/*
 * Prepares a block for the host, apart from the simulation: it writes the block's bits and
 * checksum, reports flagged dialog parameters and answers the request for code generation data.
 * The chart's optimisation properties are queried and passed on only in code generation or
 * external mode, before the block's own words are written. The code keeps no state of its own;
 * results go into the block or straight to the host.
 */
#include "chart/block_setup.h"

#include "chart/instance.h"
#include "chart/record.h"
#include "machine/checksum.h"
#include "machine/state.h"
#include "platform/runtime/block_access.h"
#include "platform/runtime/codegen.h"

namespace {

constexpr Checksum sfunction_checksum{981639680, 453857700, 1161504843, 2864427755};

constexpr std::uint32_t flag_rtwcg = 0x100;
constexpr std::uint32_t flag_not_inlinable = 0x4000;
constexpr std::size_t input_count = 2;
constexpr std::size_t output_count = 1;

RtwChart rtw_name_of(const ChartIdentity& chart) {
  return {.machine = chart.model_name, .main_machine = chart.model_name, .number = chart.number};
}

// One answer, `inlinable`, steers the whole pass: it goes to the host, gates the port options, and
// at the end decides `flag_not_inlinable`.
void pass_on_optimisations(HostBlock& block, const RtwChart& chart) {
  const std::int32_t inlinable = rtw_opt_chart_inlinable(block, chart);
  host_service_call(block, ServiceRequest::chart_inlinable, inlinable, nullptr);

  const std::int32_t rtwcg = rtw_opt_query_int(block, chart, "RTWCG");
  // Only the lowest bit of the answer counts: 1 or 3 sets the flag, 0 or 2 clears it.
  assign_bits(block.flags, flag_rtwcg, (rtwcg & 1) != 0);

  host_service_call(block, ServiceRequest{92}, 1, nullptr);
  host_service_call(block, ServiceRequest{93}, 1, nullptr);
  if (has_host_service(block)) {
    const std::int32_t gateway =
        rtw_opt_query_int(block, chart, "gatewayCannotBeInlinedMultipleTimes");
    host_service_call(block, ServiceRequest::gateway_not_inlinable_twice, gateway, nullptr);
  }

  if (inlinable != 0) {
    for (HostPort& input : block.inputs) {
      assign_bits(input.options, 0x2, true);
      assign_bits(input.options, 0x4, false);
    }
    rtw_opt_expressionable_inputs(block, chart, input_count);
    rtw_opt_reusable_outputs(block, chart, output_count);
  }
  rtw_register_dworks(block, chart);
  assign_bits(block.flags, flag_not_inlinable, inlinable == 0);
}

}  // namespace

void chart_set_work_widths(const ChartIdentity& chart, HostBlock& block) {
  if (is_codegen_or_external_mode(block)) {
    pass_on_optimisations(block, rtw_name_of(chart));
  }
  // Bits are added to the options already there, while checksum and derivatives are overwritten.
  block.options |= 0x20000000;
  block.checksum = sfunction_checksum;
  block.derivatives = nullptr;
  block.flags |= 0x400;
}

void chart_process_parameters(HostBlock& block) {
  for (std::int32_t index = 0; index < block.dialog_parameter_count; ++index) {
    // Only bit 0x2 selects: a parameter with attributes 0x3 is reported, one with 0x1 is passed
    // over.
    if ((block.dialog_parameter_attributes[index] & 0x2) != 0) {
      host_service_call(block, ServiceRequest::dialog_parameter, index, nullptr);
    }
  }
  // Another block may have started the machine before this one has an instance.
  if (machine_startup_done() != 0 && block.user_data != nullptr) {
    chart_load_parameters(instance_of(block));
  }
}

std::int32_t chart_write_code_gen_info(const ChartIdentity& chart, HostBlock& block) {
  if (!is_codegen_mode(block)) {
    return 0;
  }
  rtw_write_symbol_mapping(block, rtw_name_of(chart));
  return ssWriteRTWNameValuePair(block, RtwValueKind::quoted_text, "StateflowChartType",
                                 "Embedded MATLAB");
}
