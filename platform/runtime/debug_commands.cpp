/*
 * Answers the host's debugger commands: the second word either switches the flag that `dbg_report`
 * tests, or asks the debugger for one instance's data, whose array passes to the caller through
 * `plhs[0]`.
 */
#include "platform/runtime/debug_commands.h"

#include "platform/runtime/command_word.h"
#include "platform/runtime/data.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/error.h"

int dbg_command_api(int /*nlhs*/, mxArray** plhs, Arguments prhs) {
  if (!is_command<20>(prhs, 2, "sf_debug_api")) {
    return 0;
  }
  if (!mxIsChar(prhs[1])) {
    return 1;
  }

  const CommandWord<100> name(prhs[1]);
  if (name == "attach") {
    dbg_listener_attached = true;
  } else if (name == "detach") {
    dbg_listener_attached = false;
  } else if (name == "show") {
    rt_assert(prhs.size() >= 5, "'show' comes with a machine, a chart and an instance number");
    // Numbers that the debugger does not know are no error here: `plhs[0]` then becomes null.
    const DebugTriple triple{mx_to_uint32(prhs[2]), mx_to_uint32(prhs[3]), mx_to_uint32(prhs[4])};
    plhs[0] = dbg_show_instance(triple).release();
  } else {
    rt_error("Stateflow Internal Error: unknown debugger command '%s'.", name.text());
  }
  return 1;
}
