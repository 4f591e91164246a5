/*
 * Takes every call of the host into the plug-in and sorts it by the sign of nlhs. A negative count
 * means a block method, whose code comes in prhs and whose block comes in a slot of plhs;
 * otherwise the words go to the machine's command gateway. The outputs method has a short path of
 * its own, and the others go through a switch. Standard exceptions from either side end here as
 * MATLAB errors.
 */
#include "platform/runtime/wrapper.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "platform/block/method.h"
#include "platform/runtime/block_access.h"
#include "platform/runtime/entries.h"
#include "platform/runtime/error.h"
#include "platform/runtime/methods.h"

namespace {

bool plugin_keeps_sim_state(const HostBlock& block) {
  return (block.flags & block_sim_state_mask) == block_sim_state_by_plugin;
}

void hand_over_sim_state(HostBlock& block, mxArray** plhs) {
  // The array leaves its owner here, so it outlives this function, and the service request gets
  // the same pointer that plhs[0] holds.
  plhs[0] = rt_get_sim_state(block).release();
  host_service_call(block, ServiceRequest::sim_state, 0, plhs[0]);
}

double code_of(Arguments prhs) {
  // The size is tested first, so a short argument list is never read past its end.
  rt_assert(prhs.size() > method_call::code_argument && prhs[method_call::code_argument] != nullptr,
            "a block method comes with its code");
  return mxGetScalar(prhs[method_call::code_argument]);
}

HostBlock& block_of(mxArray** plhs) {
  rt_assert(plhs[method_call::block_slot] != nullptr, "a block method comes with its block");
  // The slot is typed as an array but carries the address of the block, hence the cast.
  return *reinterpret_cast<HostBlock*>(plhs[method_call::block_slot]);
}

/// Out of line, so that a step does not pay for the registers that these methods need.
[[gnu::noinline]] void run_other_method(double code, HostBlock& block, mxArray** plhs,
                                        Arguments prhs) {
  // This must come before the cast, because converting a double outside the integer's range is
  // undefined. NaN fails both comparisons and so raises the error as well.
  rt_assert(code >= first_method_code && code <= last_method_code, "the method code is known");
  switch (static_cast<MethodCode>(static_cast<std::int32_t>(code))) {
    case MethodCode::initialize_conditions:
      rt_initialize_conditions(block);
      break;
    case MethodCode::derivatives:
      rt_derivatives(block);
      break;
    case MethodCode::terminate:
      rt_terminate(block);
      break;
    case MethodCode::zero_crossings:
      rt_zero_crossings(block);
      break;
    case MethodCode::set_work_widths:
      // Offered anew each time; a chart without derivatives takes the entry away again.
      block.derivatives = rt_derivatives;
      rt_set_work_widths(block);
      break;
    case MethodCode::start:
      rt_start(block);
      break;
    case MethodCode::process_parameters:
      rt_process_parameters(block);
      break;
    case MethodCode::write_rtw:
      rt_write_rtw(block);
      break;
    case MethodCode::ext_mode_exec:
      rt_ext_mode_exec(block);
      break;
    case MethodCode::enable:
      rt_enable(block);
      break;
    case MethodCode::disable:
      rt_disable(block);
      break;
    case MethodCode::get_sim_state:
      // For a block whose state is kept in another way, plhs stays untouched and no error is
      // raised.
      if (plugin_keeps_sim_state(block)) {
        hand_over_sim_state(block, plhs);
      }
      break;
    case MethodCode::set_sim_state:
      if (plugin_keeps_sim_state(block)) {
        rt_set_sim_state(block, prhs[method_call::state_argument]);
      }
      break;
    default:
      break;
  }
}

void run_block_method(mxArray** plhs, Arguments prhs) {
  const double code = code_of(prhs);
  HostBlock& block = block_of(plhs);
  // Comparing as doubles spares the most frequent method the range check and the conversion.
  if (code == static_cast<double>(MethodCode::outputs)) [[likely]] {
    rt_outputs(block);
  } else {
    run_other_method(code, block, plhs, prhs);
  }
}

/// For a gateway that declines a line instead of raising an error. Nothing else could answer it.
[[noreturn]] void flag_protocol_call() { rt_error("The plug-in did not answer the command line."); }

}  // namespace

void _mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs) {
  // A negative count would become a huge size when converted, so it is raised to zero first.
  const Arguments arguments{prhs, static_cast<std::size_t>(std::max(nrhs, 0))};
  try {
    if (nlhs < 0) [[likely]] {
      run_block_method(plhs, arguments);
    } else if (machine_command_gateway(nlhs, plhs, arguments) == 0) {
      flag_protocol_call();
    }
  } catch (const std::exception& error) {
    // The try block has been unwound by now, so its owned arrays are already freed when
    // mexErrMsgTxt leaves without returning.
    mexErrMsgTxt(error.what());
  }
}
