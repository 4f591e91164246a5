// Coverage is collected by the listener; the runtime only passes the values on.
#pragma once

#include <cstdint>

#include "platform/runtime/listener.h"

// The functions here pass their arguments to dbg_report in the order received, each with its own
// name in front. `__func__` has to stand in each body, because a shared helper would report the
// helper's name instead. Renaming one of these functions therefore changes the name that
// dbg_report receives.
inline void cov_init_chart(DebugTriple triple, DebugWords<4> words) {
  dbg_report(__func__, triple, words);
}

inline void cov_init_state(DebugTriple triple, std::uint32_t state, DebugWords<7> words) {
  dbg_report(__func__, triple, state, words);
}

inline void cov_init_transition(DebugTriple triple, std::uint32_t transition, DebugWords<5> words) {
  dbg_report(__func__, triple, transition, words);
}

inline void cov_init_eml(DebugTriple triple, std::uint32_t state, DebugWords<8> words) {
  dbg_report(__func__, triple, state, words);
}

inline void cov_init_eml_function(DebugTriple triple, std::uint32_t state, std::int32_t word,
                                  const char* name, DebugWords<3> words) {
  dbg_report(__func__, triple, state, word, name, words);
}

/// Returns `result`.
inline std::int32_t cov_eml_point(DebugTriple triple, DebugWords<3> point, std::int32_t result) {
  dbg_report(__func__, triple, point, result);
  return result;
}
