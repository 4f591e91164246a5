// Saving and restoring `y` and the activity flag. The chart's own form of them, the raw state, is a
// 2×1 cell; the host converts between that and the form in which it keeps a state.
#pragma once

#include "chart/identity.h"
#include "platform/block/host_block.h"
#include "platform/mex/api.h"

/// The state in the host's form. Changes nothing.
OwnedArray chart_slot_get_sim_state(const ChartIdentity& chart, HostBlock& block);

/// `state` stays the caller's. A refused element stops the restore there; earlier elements stay
/// restored.
void chart_slot_set_sim_state(const ChartIdentity& chart, HostBlock& block, const mxArray* state);

/// The description of the raw state that goes with each conversion: "chartChecksum" and "varInfo".
OwnedArray chart_build_state_info(const ChartIdentity& chart);
