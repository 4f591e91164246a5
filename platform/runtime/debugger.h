// Describing a machine and its charts to the debugger, which keeps what it needs to show their
// data. Every description reaches the listener; numbers that the debugger does not know change
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/block/host_block.h"
#include "platform/runtime/data.h"
#include "platform/runtime/listener.h"

// The machine.

/// Returns the machine's number. No two registrations of a loaded plug-in get the same one, and
/// none gets 0. The names must be shorter than 64 and 80 characters.
std::uint32_t dbg_register_machine(const char* name, const char* target, std::int32_t word,
                                   std::uint32_t chart_count, DebugWords<3> words);
void dbg_set_machine_event_counts(std::uint32_t machine, DebugWords<2> thresholds);
void dbg_set_machine_data_count(std::uint32_t machine, std::int32_t threshold);
/// Forgets the machine with its charts, instances and open scopes.
void dbg_terminate_machine();

// A chart, described once in a run.

struct ChartCounts {
  std::uint32_t states;
  std::uint32_t transitions;
  std::uint32_t data;
  std::uint32_t events;
};

/// Writes the debugger's numbers for the chart and the new instance, and returns 1 when the chart
/// had an instance already. For a machine that it does not know it writes nothing and returns 0.
/// One chart more than the machine declared is an assertion error.
int dbg_register_chart_instance(std::uint32_t machine, std::uint32_t chart_file_number,
                                ChartCounts counts, DebugWords<4> words, std::uint32_t& chart,
                                std::uint32_t& instance, const char* path, HostBlock& block);

enum class DataScope : std::int32_t { input = 1, output = 2 };

void dbg_chart_option_word(std::uint32_t machine, std::uint32_t chart, std::int32_t word);
void dbg_set_chart_event_counts(std::uint32_t machine, std::uint32_t chart, DebugWords<3> counts);
void dbg_set_data_props(std::uint32_t machine, std::uint32_t chart, std::uint32_t data,
                        DataScope scope, bool is_input, bool is_output, const char* name);
void dbg_chart_info_pair(std::uint32_t machine, std::uint32_t chart, std::uint32_t state,
                         DebugWords<2> words);
void dbg_chart_child_count(std::uint32_t machine, std::uint32_t chart, std::uint32_t count);
void dbg_chart_info_word(std::uint32_t machine, std::uint32_t chart, std::int32_t word);
void dbg_set_trans_cov_maps(std::uint32_t machine, std::uint32_t chart, std::uint32_t transition,
                            DebugWords<12> words);

// An instance.

/// All but the first member count only when that one is set.
struct FixedPointScaling {
  bool is_fixed_point;
  bool is_signed;
  std::int32_t word;
  double bias;
  double slope;
  std::int32_t exponent;
};

void dbg_set_trans_cov_sizes(DebugTriple triple, std::uint32_t transition, DebugWords<4> sizes);
void dbg_set_data_compiled_props(DebugTriple triple, std::uint32_t data, rt_type_code type,
                                 std::span<const std::int32_t> dimensions,
                                 const FixedPointScaling& scaling, bool is_complex,
                                 MarshalOut marshal_out);
/// `address` is null, or valid until the machine is terminated.
void dbg_set_data_address(DebugTriple triple, std::uint32_t data, const void* address,
                          const void* second_address);
void dbg_reset_instance_animation(DebugTriple triple);

/// A struct of the instance's "data" and of the variables of the innermost "scope", each by name;
/// one without an address is left unset. Null for numbers that the debugger does not know.
OwnedArray dbg_show_instance(DebugTriple triple);
