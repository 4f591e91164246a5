#pragma once

#include "chart/identity.h"
#include "platform/block/host_block.h"

enum class DebugRegistration { reset = 0, full = 1 };

/// `full`, at start: describes the block's instance to the debugger and the coverage service, and
/// fills in the instance's two numbers. `reset`, at initialize: clears its animation state.
/// Does nothing while the host generates code.
void chart_register_debugger(const ChartIdentity& chart, HostBlock& block, DebugRegistration form);
