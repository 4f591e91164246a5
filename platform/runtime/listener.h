// The road from a debugger or coverage operation to the host's debugger.
//
// While that debugger is attached, each operation calls the host's function "sfdebug" with its own
// name and its arguments. The function holds the simulation for as long as it runs and may enter
// the plug-in again; when it fails, the operation raises its error.
//
// The host refuses to start or terminate the held block and, while a start or terminate is running,
// any block of this plug-in in any model. A running block, or its model, must not be destroyed
// where its terminate would be refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "platform/mex/api.h"

/// The debugger's numbers for a machine, one of its charts and one of that chart's instances.
struct DebugTriple {
  std::uint32_t machine;
  std::uint32_t chart;
  std::uint32_t instance;
};

/// Numbers that only the host's debugger gives a meaning.
template <std::size_t Count>
using DebugWords = std::array<std::int32_t, Count>;

struct ChartRecord;

/// Makes an array of the value at `address`, for the debugger to show.
using MarshalOut = OwnedArray (*)(ChartRecord* instance, const void* address);

/// Outlasts a run: the host attaches and detaches its debugger through "sf_debug_api".
extern bool dbg_listener_attached;

/// The arguments of one call of "sfdebug": numbers as doubles, lists element by element, an address
/// as the text "@" and its number.
class DebugReport {
 public:
  void add(double number);
  void add(const char* text);
  void add(const void* address);
  void add(MarshalOut routine);
  void add(std::span<const std::int32_t> words);
  void add(std::span<const char* const> texts);
  void send();

 private:
  std::vector<OwnedArray> arguments_;
};

[[gnu::cold, gnu::noinline]] void dbg_send_report(auto... arguments) {
  DebugReport report;
  (report.add(arguments), ...);
  report.send();
}

// Passed whole, a record would be put together in memory ahead of the test for a listener.
auto members_of(auto value) { return std::tuple{value}; }
inline auto members_of(DebugTriple triple) {
  return std::tuple{triple.machine, triple.chart, triple.instance};
}
template <std::size_t Count>
auto members_of(DebugWords<Count> words) {
  return std::tuple_cat(words);
}

/// With nobody listening, a test and a branch.
[[gnu::always_inline]] inline void dbg_report(const char* operation, auto... arguments) {
  if (dbg_listener_attached) [[unlikely]] {
    std::apply([](auto... members) { dbg_send_report(members...); },
               std::tuple_cat(members_of(operation), members_of(arguments)...));
  }
}
