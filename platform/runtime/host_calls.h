// Calling the host's functions by name. A result that the function does not give is left null.
#pragma once

#include <span>

#include "platform/mex/api.h"

/// Returns 0 when the function ran. Otherwise the host's error text is in the error buffer.
/// The arguments stay the caller's.
int call_matlab_trapped(Results results, std::span<const OwnedArray> arguments, const char* name);

/// Hands the arguments to the function as they are, and destroys them afterwards. When the function
/// fails, raises the host's error text.
void call_matlab_fn(const char* name, Results results, std::span<OwnedArray> arguments);
