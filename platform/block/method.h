// How the host asks a plug-in for a block method.
#pragma once

#include <cstddef>
#include <cstdint>

/// The methods that the runtime serves. For any other code of the range it has nothing to do.
enum class MethodCode : std::int32_t {
  initialize_conditions = 102,
  outputs = 104,
  derivatives = 106,
  terminate = 107,
  zero_crossings = 108,
  set_work_widths = 111,
  start = 117,
  process_parameters = 118,
  write_rtw = 119,
  ext_mode_exec = 134,
  enable = 139,
  disable = 140,
  get_sim_state = 144,
  set_sim_state = 145,
};

inline constexpr std::int32_t first_method_code = 101;
inline constexpr std::int32_t last_method_code = 145;

/// A negative number of left-hand arguments marks a block method. These are the places of what it
/// passes; the state that `get_sim_state` saves comes back in the first left-hand slot.
namespace method_call {

inline constexpr std::size_t block_slot = 1;
inline constexpr std::size_t slot_count = 2;

inline constexpr std::size_t state_argument = 0;
inline constexpr std::size_t code_argument = 3;
inline constexpr std::size_t argument_count = 4;

}  // namespace method_call
