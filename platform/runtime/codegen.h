// What the host knows about a chart when it generates code, and the file that it generates it from.
//
// Each query calls the host's function "rtw_query" with the property's name and the three values
// that name the chart. A call that fails is an internal error.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/block/host_block.h"

struct RtwChart {
  const char* machine;
  const char* main_machine;
  std::uint32_t number;
};

/// 0 when the host gives no answer at all; one without a number that fits is an error.
std::int32_t rtw_opt_query_int(const HostBlock& block, const RtwChart& chart, const char* property);
std::int32_t rtw_opt_chart_inlinable(const HostBlock& block, const RtwChart& chart);

// An empty answer changes no port; any other must have one element for each of `count` ports.

void rtw_opt_expressionable_inputs(HostBlock& block, const RtwChart& chart, std::size_t count);
void rtw_opt_reusable_outputs(HostBlock& block, const RtwChart& chart, std::size_t count);

/// Registers the work vectors that "dworkInfo" names in its cells "chart" and "machine", in place
/// of any earlier ones, and reports its "stackSize".
void rtw_register_dworks(HostBlock& block, const RtwChart& chart);
/// Does nothing in a plain simulation.
void free_dwork_names(HostBlock& block);

/// Writes the names that "sfSymbols" lists in its cells "functions" and "defines", if any.
void rtw_write_symbol_mapping(HostBlock& block, const RtwChart& chart);

/// The kinds go from 0 to 10; a value of any other kind than this one is written bare.
enum class RtwValueKind : std::int32_t { quoted_text = 1 };

/// Returns the answer of the host's writer. Wrong arguments and a failed write give 0, and set the
/// block's error status.
std::int32_t ssWriteRTWNameValuePair(HostBlock& block, RtwValueKind kind, const char* name,
                                     const char* value);
