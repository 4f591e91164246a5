// The life of a chart instance.
#pragma once

#include "chart/identity.h"
#include "platform/block/host_block.h"
#include "platform/runtime/registration.h"

/// Gives the block a new instance with these slots, and registers it with the debugger. Should the
/// registration fail, the block keeps the instance until it is terminated.
void chart_start(const ChartIdentity& chart, const ChartSlots& slots, HostBlock& block);

void chart_slot_initialize(const ChartIdentity& chart, ChartRecord* instance);
void chart_slot_enable(ChartRecord* instance);
void chart_slot_disable(ChartRecord* instance);
/// Frees the instance and clears its block's user-data word. Null is nothing to do.
void chart_slot_terminate(ChartRecord* instance);

/// A hook: this chart has no parameters.
void chart_load_parameters(ChartRecord& instance);
