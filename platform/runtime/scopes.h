// The symbol scopes of running code. The innermost has fixed storage, so a step allocates nothing.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/listener.h"

/// Where the debugger finds a value, and how it makes an array of it.
struct DebugVariable {
  const void* address = nullptr;
  MarshalOut marshal_out = nullptr;

  /// Null while either is missing.
  [[nodiscard]] OwnedArray show(ChartRecord* instance) const {
    return address != nullptr && marshal_out != nullptr ? marshal_out(instance, address) : nullptr;
  }
};

/// Opens a scope, unless it raises an error, and sets each of the slots to -1. The names, the slots
/// and the variables that get bound must live until the scope is closed.
void dbg_scope_push(std::int32_t word, std::span<const char* const> names,
                    std::span<std::int32_t> slots);
/// Binds the name at `index` of the innermost scope, and writes the debugger's slot for it there.
/// Without such a slot it does nothing.
void dbg_scope_add(const void* address, MarshalOut marshal_out, std::uint32_t index);
/// Closes the innermost scope, even when it then raises an error.
void dbg_scope_pop();
/// `dbg_scope_pop` for a caller with an error on its way, which no later one may replace.
void dbg_scope_abandon() noexcept;

void dbg_discard_scopes();
/// The innermost scope's variables by name; a struct without fields when no scope is open.
OwnedArray dbg_show_scope(ChartRecord* instance);
