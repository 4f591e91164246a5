// The output step: y = u2^u1, with its reports to the debugger.
#pragma once

#include "chart/identity.h"
#include "platform/mex/api.h"

struct ChartRecord;

/// A negative `u2` with a `u1` that is no whole number raises the domain error. An error in the
/// kernel closes its scope and nothing more: `y` keeps its value and the current event stays -1.
void chart_slot_step(const ChartIdentity& chart, ChartRecord* instance);

/// The marshal-out routine of all the chart's variables: a persistent 1×1 copy of the double.
OwnedArray chart_export_double(ChartRecord* instance, const void* address);
