#include <array>

#include "machine/commands.h"
#include "platform/runtime/debug_commands.h"
#include "platform/runtime/entries.h"

namespace {

int machine_try_check_sum(int nlhs, mxArray** plhs, Arguments prhs) {
  return machine_answer_check_sum(nlhs, plhs, prhs) != 0 ? 1 : 0;
}

int machine_try_autoinheritance(int nlhs, mxArray** plhs, Arguments prhs) {
  return machine_answer_autoinheritance(nlhs, plhs, prhs) != 0 ? 1 : 0;
}

constexpr std::array handlers{
    dbg_command_api,
    machine_try_check_sum,
    machine_answer_unlock,
    machine_try_autoinheritance,
    machine_answer_resolved_functions_by_name,
};

}  // namespace

// Out of line: merged into `_mexFunction`, it would slow every step down.
[[gnu::noinline]] int machine_command_gateway(int nlhs, mxArray** plhs, Arguments prhs) {
  for (const auto handler : handlers) {
    if (handler(nlhs, plhs, prhs) != 0) {
      return 1;
    }
  }
  mexErrMsgTxt("Unsuccessful command.");
}
