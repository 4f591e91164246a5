// The bodies of the block methods, which the wrapper calls. Only start and outputs are guarded.
#pragma once

#include <cstdint>

#include "platform/block/host_block.h"
#include "platform/mex/api.h"

// Routed through the machine, so they need no chart instance.

void rt_set_work_widths(HostBlock& block);
void rt_start(HostBlock& block);
void rt_process_parameters(HostBlock& block);

// Served by the slots of the block's chart instance. All but terminate raise an error without one.

void rt_initialize_conditions(HostBlock& block);
void rt_outputs(HostBlock& block);
void rt_derivatives(HostBlock& block);
void rt_zero_crossings(HostBlock& block);
void rt_ext_mode_exec(HostBlock& block);
void rt_enable(HostBlock& block);
void rt_disable(HostBlock& block);
std::int32_t rt_write_rtw(HostBlock& block);
OwnedArray rt_get_sim_state(HostBlock& block);
void rt_set_sim_state(HostBlock& block, const mxArray* state);
void rt_terminate(HostBlock& block);
