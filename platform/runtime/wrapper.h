#pragma once

#include "platform/mex/api.h"

/// A plug-in's only export: a command line when `nlhs` is 0 or more, else a block method.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the host looks for this name.
extern "C" [[gnu::visibility("default")]] void _mexFunction(int nlhs, mxArray** plhs, int nrhs,
                                                            const mxArray* const* prhs);
