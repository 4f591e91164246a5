// The gateway's handlers. Each returns 1 when it has answered the line and 0 to let the next one
// try. An answer goes into `plhs[0]` whatever `nlhs` is, and belongs to the caller.
#pragma once

#include "platform/mex/api.h"

/// "sf_get_check_sum" [ "machine" | "exportedFcn" | "makefile" | "target" | "chart" NUMBER ]
/// answers a 1×4 row, of zeros for an unknown chart. Another second word is declined with that row
/// already in `plhs[0]`, for the host to free.
int machine_answer_check_sum(int nlhs, mxArray** plhs, Arguments prhs);

/// "sf_mex_unlock" releases every lock of the plug-in and answers nothing.
int machine_answer_unlock(int nlhs, mxArray** plhs, Arguments prhs);

/// "get_autoinheritance_info" NUMBER answers the chart's record, or 0×0 for an unknown chart.
int machine_answer_autoinheritance(int nlhs, mxArray** plhs, Arguments prhs);

/// "get_eml_resolved_functions_info" MODEL NUMBER does likewise, and declines another model's name.
int machine_answer_resolved_functions_by_name(int nlhs, mxArray** plhs, Arguments prhs);
