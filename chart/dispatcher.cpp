/*
 * Routes a host method to the function that carries it out, and hands the slots on only for start,
 * which stores them in the new instance.
 */
#include "chart/dispatcher.h"

#include "chart/block_setup.h"
#include "chart/instance.h"
#include "platform/runtime/error.h"

void chart_dispatch_method(const ChartIdentity& chart, const ChartSlots& slots, HostBlock& block,
                           MethodCode method) {
  switch (method) {
    case MethodCode::set_work_widths:
      chart_set_work_widths(chart, block);
      break;
    case MethodCode::start:
      chart_start(chart, slots, block);
      break;
    case MethodCode::process_parameters:
      chart_process_parameters(block);
      break;
    default:
      // The temporary name lives until the call ends, so its `c_str()` is valid throughout.
      rt_error("Stateflow Internal Error:\nError calling %s.\nCan't handle method %d.\n",
               chart.dispatcher_name().c_str(), static_cast<int>(method));
  }
}
