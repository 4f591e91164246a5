// Errors inside a plug-in. They unwind to the running method's `error_guard` or, without one, to
// `_mexFunction`, which makes them the host's. Since that ends every call, a call that enters the
// plug-in again from a breakpoint never reaches the guard of the method that is being held.
#pragma once

#include <exception>
#include <string_view>

#include "platform/block/host_block.h"

/// Formats the text into the error buffer and raises it. Text from outside goes in through "%s".
[[noreturn, gnu::cold, gnu::format(printf, 1, 2)]] void rt_error(const char* format, ...);

/// Raises the text of the error buffer, or a text of its own when that is empty.
[[noreturn]] void rt_raise();

void rt_set_error_text(std::string_view text);
void rt_reset_error_state();

/// Raises the runtime's internal assertion error unless `expectation` holds.
inline void rt_assert(bool holds, const char* expectation) {
  if (!holds) {
    rt_error("Stateflow Internal Error: assertion failed: %s.", expectation);
  }
}

/// Copies the text into the error status of the block's root, cut to the room that the host gave.
void rt_set_error_status(const HostBlock& block, std::string_view text);

/// Runs `method`, and turns any error inside it, a failed allocation too, into the block's error
/// status.
void error_guard(HostBlock& block, auto method) {
  try {
    method();
  } catch (const std::exception& error) {
    assign_bits(block.root->model->flags, 0x1000, false);
    rt_set_error_status(block, error.what());
  }
}
