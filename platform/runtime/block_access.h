// Reading the host's records and asking its services.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/block/host_block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/registration.h"

inline bool is_codegen_mode(const HostBlock& block) {
  const std::int32_t sub_mode = block.model->codegen_sub_mode;
  return block.model->mode == SimulationMode::code_generation &&
         (sub_mode == 1 || sub_mode == 3 || sub_mode == 4);
}

inline bool is_external_mode(const HostBlock& block) {
  return block.model->mode == SimulationMode::external;
}

inline bool is_codegen_or_external_mode(const HostBlock& block) {
  return is_codegen_mode(block) || is_external_mode(block);
}

/// Null when the port has no buffer.
inline const double* input_port_signal(const HostBlock& block, std::size_t port) {
  return block.inputs.at(port).signal;
}

inline bool has_host_service(const HostBlock& block) {
  return block.model->host_service_call != nullptr;
}

/// Does nothing when the host offers no services.
inline void host_service_call(HostBlock& block, ServiceRequest request, std::int32_t value,
                              void* pointer) {
  if (has_host_service(block)) {
    block.model->host_service_call(block, request, value, pointer);
  }
}

/// 0.0 when the host offers no services.
inline double block_handle_of(HostBlock& block) {
  double handle = 0.0;
  host_service_call(block, ServiceRequest::block_handle, 0, &handle);
  return handle;
}

/// Raises an error for a block that has no chart instance.
inline ChartRegistration& registration_of(const HostBlock& block) {
  if (block.user_data == nullptr) {
    rt_error("Block '%s' has no chart instance: it has not started, or has been terminated.",
             block.path);
  }
  return *block.user_data;
}
