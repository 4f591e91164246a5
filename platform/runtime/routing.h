#pragma once

#include "platform/block/host_block.h"
#include "platform/block/method.h"

/// Asks the host which machine and chart the block belongs to, and offers the method to the
/// machine. Raises an error when the host cannot tell or the machine declines.
void rt_dispatch_to_machine(HostBlock& block, MethodCode method, void* data);
