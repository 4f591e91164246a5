#pragma once

#include "platform/mex/api.h"

/// The handler of "sf_debug_api" lines; returns 0 for any other. The second word is one of:
///   "attach", "detach"               starts and stops the reports to the host's debugger;
///   "show" MACHINE CHART INSTANCE    answers as `dbg_show_instance` does.
/// Another word is an error; a second argument that is no text is accepted without any action.
int dbg_command_api(int nlhs, mxArray** plhs, Arguments prhs);
