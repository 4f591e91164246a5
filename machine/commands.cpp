#include "machine/commands.h"

#include <array>

#include "machine/identity.h"
#include "platform/runtime/command_word.h"
#include "platform/runtime/data.h"
#include "platform/runtime/locks.h"

namespace {

constexpr const char* resolved_functions_command = "get_eml_resolved_functions_info";

/// Chart k for k <= value < k + 1; null for every other value and for an argument without one.
const ChartRow* chart_chosen_by(const mxArray* argument) {
  return model_identity.find_chart(mx_to_uint32(argument));
}

mxArray* no_chart_answer() { return mxCreateDoubleMatrix_730(0, 0, mxComplexity::real); }

int machine_answer_resolved_functions(int /*nlhs*/, mxArray** plhs, Arguments prhs) {
  if (!is_command<64>(prhs, 2, resolved_functions_command)) {
    return 0;
  }
  if (const ChartRow* const chart = chart_chosen_by(prhs[1])) {
    // The chart's record is persistent; the caller gets an ordinary copy.
    const OwnedArray record = chart->build_name_capture_info();
    plhs[0] = mxDuplicateArray(record.get());
  } else {
    plhs[0] = no_chart_answer();
  }
  return 1;
}

}  // namespace

int machine_answer_check_sum(int /*nlhs*/, mxArray** plhs, Arguments prhs) {
  if (!is_command<20>(prhs, 1, "sf_get_check_sum")) {
    return 0;
  }
  plhs[0] = mxCreateDoubleMatrix_730(1, 4, mxComplexity::real);
  if (prhs.size() == 1 || !mxIsChar(prhs[1])) {
    write_checksum(plhs[0], model_identity.default_checksum);
    return 1;
  }

  const CommandWord<20> kind(prhs[1]);
  if (kind == "machine") {
    write_checksum(plhs[0], model_identity.machine_checksum);
  } else if (kind == "exportedFcn") {
    write_checksum(plhs[0], {0, 0, 0, 0});
  } else if (kind == "makefile") {
    write_checksum(plhs[0], model_identity.makefile_checksum);
  } else if (prhs.size() == 3 && kind == "chart") {
    if (const ChartRow* const chart = chart_chosen_by(prhs[2])) {
      chart->write_check_sum(plhs);
    } else {
      write_checksum(plhs[0], {0, 0, 0, 0});
    }
  } else if (kind == "target") {
    write_checksum(plhs[0], model_identity.target_checksum);
  } else {
    return 0;
  }
  return 1;
}

int machine_answer_unlock(int /*nlhs*/, mxArray** /*plhs*/, Arguments prhs) {
  if (!is_command<20>(prhs, 1, "sf_mex_unlock")) {
    return 0;
  }
  rt_release_locks();
  return 1;
}

int machine_answer_autoinheritance(int /*nlhs*/, mxArray** plhs, Arguments prhs) {
  if (!is_command<32>(prhs, 2, "get_autoinheritance_info")) {
    return 0;
  }
  const ChartRow* const chart = chart_chosen_by(prhs[1]);
  plhs[0] = chart != nullptr ? chart->build_autoinheritance().release() : no_chart_answer();
  return 1;
}

int machine_answer_resolved_functions_by_name(int nlhs, mxArray** plhs, Arguments prhs) {
  const bool accepted = prhs.size() >= 3 && mxIsChar(prhs[0]) && mxIsChar(prhs[1]) &&
                        CommandWord<64>(prhs[0]) == resolved_functions_command &&
                        CommandWord<128>(prhs[1]) == model_identity.name;
  if (!accepted) {
    return 0;
  }
  return machine_answer_resolved_functions(nlhs, plhs, std::array{prhs[0], prhs[2]});
}
