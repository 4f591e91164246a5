// The constant answers with which a chart describes itself. They are the same for every chart.
#pragma once

#include "platform/mex/api.h"

/// `target` holds a real double array of at least four elements.
void chart_write_check_sum(mxArray* const* target);

/// The size, type and complexity of each port, with a checksum of its own.
OwnedArray chart_build_autoinheritance();

/// The library functions that the kernel resolves, as a persistent 25×1 struct array.
OwnedArray chart_build_name_capture_info();
