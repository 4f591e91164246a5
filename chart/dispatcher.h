#pragma once

#include "chart/identity.h"
#include "platform/block/host_block.h"
#include "platform/block/method.h"
#include "platform/runtime/registration.h"

/// Serves the three methods that the machine routes: set work widths, start, which installs
/// `slots`, and process parameters. Any other is an internal error.
void chart_dispatch_method(const ChartIdentity& chart, const ChartSlots& slots, HostBlock& block,
                           MethodCode method);
