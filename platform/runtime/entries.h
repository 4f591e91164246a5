// The five entries that every plug-in supplies to the runtime. The linker binds them.
#pragma once

#include <cstdint>

#include "platform/block/host_block.h"
#include "platform/block/method.h"
#include "platform/mex/api.h"

/// Asked with 1 before the work of start and with 0 before that of terminate. A non-zero low byte
/// makes the runtime skip that work.
int machine_start_stop_override(int starting);

/// Called by every block's start, before the method reaches the chart.
void machine_global_startup(HostBlock& block);

/// Called by every block's terminate, after the chart instance is gone.
void machine_global_shutdown();

/// Offers a method to the chart that the host names for the block. Returns 1 when a chart took it,
/// 0 when the plug-in has no such chart. `specialization` may be null.
int machine_dispatch_by_name(HostBlock& block, const char* machine_name, std::uint32_t chart_number,
                             const char* specialization, MethodCode method, void* data);

/// Answers a command line and returns 1. An answer goes into `plhs[0]` whatever `nlhs` is.
int machine_command_gateway(int nlhs, mxArray** plhs, Arguments prhs);
