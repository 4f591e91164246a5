// The records that the host owns and lends to a plug-in with every block method.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct ChartRegistration;
struct HostBlock;
struct mxArray;

enum class SimulationMode : std::int32_t { normal = 0, code_generation = 2, external = 3 };

/// The requests whose meaning is known. An array behind the pointer lives until the method returns.
enum class ServiceRequest : std::int32_t {
  /// The host writes the handle to the double behind the pointer.
  block_handle = 21,
  chart_inlinable = 31,
  dialog_parameter = 33,
  symbol_mapping = 83,
  gateway_not_inlinable_twice = 98,
  sim_state = 152,
  stack_size = 203,
};

struct HostModelInfo {
  SimulationMode mode = SimulationMode::normal;
  std::int32_t codegen_sub_mode = 0;
  /// The current simulation time; never null.
  const double* time = nullptr;
  double previous_time = 0.0;
  /// Non-zero in a major time step.
  std::int32_t major_step = 1;
  std::uint32_t flags = 0;
  /// Null when the host offers no services.
  void (*host_service_call)(HostBlock& block, ServiceRequest request, std::int32_t value,
                            void* pointer) = nullptr;
  /// Appends a line to the code-generation file. Answers 0 when it cannot.
  std::int32_t (*write_rtw_line)(HostBlock& block, const char* line) = nullptr;
};

struct HostPort {
  /// Null when the host gave the port no buffer.
  double* signal = nullptr;
  std::uint32_t options = 0;
};

inline constexpr std::uint32_t port_expressionable = 0x40;
inline constexpr std::uint32_t port_reusable = 0x80;

inline constexpr double inherited_sample_period = -1.0;
inline constexpr double continuous_sample_period = 0.0;

/// Bits 19 to 22 of a block's flags hold 3 when its plug-in is to save and restore its state.
inline constexpr std::uint32_t block_sim_state_mask = 0xFU << 19;
inline constexpr std::uint32_t block_sim_state_by_plugin = 3U << 19;

struct HostBlock {
  const char* path = "";
  /// The model's top level, which is its own root.
  HostBlock* root = nullptr;
  HostModelInfo* model = nullptr;
  /// The plug-in's, from start to terminate.
  ChartRegistration* user_data = nullptr;
  /// The host's; no plug-in looks at it.
  void* owner = nullptr;

  std::array<HostPort, 2> inputs{};
  /// A chart's data outputs count from port 1.
  std::array<HostPort, 2> outputs{};
  double sample_period = inherited_sample_period;

  std::uint32_t flags = 0;
  std::uint32_t options = 0;
  std::array<std::uint32_t, 4> checksum{};
  /// The method entry through which the host would ask for derivatives; null when there are none.
  void (*derivatives)(HostBlock& block) = nullptr;

  std::int32_t dialog_parameter_count = 0;
  const std::uint32_t* dialog_parameter_attributes = nullptr;

  /// The names of the block's work vectors, as a persistent cell that the runtime makes and frees.
  /// The host frees the names of a block that never gets as far as terminating an instance.
  mxArray* dwork_names = nullptr;

  /// A root's storage for the NUL-terminated error status, which is empty while all is well. It has
  /// room for at least one character.
  std::span<char> error_status;
};

/// Sets or clears the bits of `mask` and leaves the others alone.
constexpr void assign_bits(std::uint32_t& word, std::uint32_t mask, bool set) {
  word = set ? word | mask : word & ~mask;
}
