// What a running chart tells the debugger. Breakpoints, animation and the consistency test are the
// listener's, so each of these may hold the simulation or raise an error.
#pragma once

#include <cstdint>

#include "platform/runtime/listener.h"

/// Returns `result`.
inline std::int32_t dbg_chart_event(DebugTriple triple, DebugWords<2> leading_words,
                                    std::int32_t tag, std::uint32_t chart_position,
                                    std::int32_t event, DebugWords<2> trailing_words, double time,
                                    std::int32_t result) {
  dbg_report(__func__, triple, leading_words, tag, chart_position, event, trailing_words, time,
             result);
  return result;
}

/// Returns `value`.
inline double dbg_data_value(DebugTriple triple, std::uint32_t data, double value) {
  dbg_report(__func__, triple, data, value);
  return value;
}

/// `line` is negated after its statement has run.
inline void dbg_eml_line(DebugTriple triple, std::uint32_t code, std::int32_t event,
                         std::int32_t line, double time, bool is_script) {
  dbg_report(__func__, triple, code, event, line, time, is_script);
}

inline void dbg_check_state_consistency(DebugTriple triple) { dbg_report(__func__, triple); }
