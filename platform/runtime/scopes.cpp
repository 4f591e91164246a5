#include "platform/runtime/scopes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime/data.h"
#include "platform/runtime/error.h"

namespace {

constexpr std::size_t most_symbols = 8;
constexpr std::int32_t unbound = -1;

struct Scope {
  const char* const* names = nullptr;
  std::span<std::int32_t> slots;
  std::array<DebugVariable, most_symbols> variables;
};

/// Has no slots while no scope is open, as also inside a step whose machine has been shut down.
Scope innermost;
/// Scopes nest only where a block is stepped while another one is held.
std::vector<Scope> enclosing;

}  // namespace

void dbg_scope_push(std::int32_t word, std::span<const char* const> names,
                    std::span<std::int32_t> slots) {
  dbg_report(__func__, word, static_cast<std::uint32_t>(names.size()),
             static_cast<std::uint32_t>(slots.size()), names, slots.data());
  rt_assert(!slots.empty() && slots.size() <= std::min(names.size(), most_symbols),
            "the scope's symbols fit");
  if (!innermost.slots.empty()) [[unlikely]] {
    enclosing.push_back(innermost);
  }
  std::ranges::fill(slots, unbound);
  innermost.names = names.data();
  innermost.slots = slots;
}

void dbg_scope_add(const void* address, MarshalOut marshal_out, std::uint32_t index) {
  if (index < innermost.slots.size()) [[likely]] {
    innermost.variables[index] = {address, marshal_out};
    innermost.slots[index] = static_cast<std::int32_t>(index);
  }
  dbg_report(__func__, address, marshal_out, index);
}

void dbg_scope_pop() {
  innermost.slots = {};
  if (!enclosing.empty()) [[unlikely]] {
    innermost = enclosing.back();
    enclosing.pop_back();
  }
  dbg_report(__func__);
}

void dbg_scope_abandon() noexcept {
  try {
    dbg_scope_pop();
  } catch (...) {
    // Only the report can have failed; the scope is closed.
  }
}

void dbg_discard_scopes() {
  innermost.slots = {};
  enclosing.clear();
}

OwnedArray dbg_show_scope(ChartRecord* instance) {
  OwnedArray shown = mx_struct_array("scope", {});
  for (std::size_t i = 0; i < innermost.slots.size(); ++i) {
    if (innermost.slots[i] != unbound) {
      mx_set_field(shown.get(), innermost.variables[i].show(instance), innermost.names[i], "scope",
                   0);
    }
  }
  return shown;
}
