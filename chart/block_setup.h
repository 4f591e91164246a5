// The methods that prepare a block for the host, outside the simulation itself.
#pragma once

#include <cstdint>

#include "chart/identity.h"
#include "platform/block/host_block.h"

/// Writes the block's checksum and bits; needs no instance. In code generation and external mode it
/// first passes the chart's optimisation properties on, and stops at a query that fails.
void chart_set_work_widths(const ChartIdentity& chart, HostBlock& block);

/// Reports the flagged dialog parameters to the host; needs no instance.
void chart_process_parameters(HostBlock& block);

/// Returns the answer of the host's writer, or 0 when no code is being generated.
std::int32_t chart_write_code_gen_info(const ChartIdentity& chart, HostBlock& block);
