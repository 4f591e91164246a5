// A model and its blocks, which own the records that a plug-in works on.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/block/host_block.h"
#include "platform/block/method.h"
#include "platform/host/plugin.h"

namespace host {

class Model;

/// The error status that a method left, as opposed to an error that it raised.
class BlockError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Block {
 public:
  Block(Model& model, std::uint32_t chart_number, double handle);
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  /// Terminates the block when it is still running. So a running block, or its model, must not be
  /// destroyed where `call` would refuse its terminate.
  ~Block();

  /// Runs a method. Only `set_sim_state` takes a state, and only `get_sim_state` returns one.
  /// An error status is thrown as a `BlockError`; however the call ends, it leaves none behind.
  /// Start and terminate are refused, with nothing changed, while a method of the block is being
  /// held, and while any block of the plug-in, in any model, is starting or terminating.
  OwnedArray call(MethodCode method, const mxArray* state = nullptr);

  [[nodiscard]] Model& model() const { return model_; }
  [[nodiscard]] std::uint32_t chart_number() const { return chart_number_; }
  [[nodiscard]] double handle() const { return handle_; }

  HostBlock record;
  // The signal buffers.
  double u1 = 0.0;
  double u2 = 0.0;
  double y = 0.0;

 private:
  OwnedArray start_or_terminate(MethodCode method);
  OwnedArray enter(MethodCode method, const mxArray* state);
  void answer(const char* name, Arguments arguments, Results results);

  Model& model_;
  std::uint32_t chart_number_;
  double handle_;
  std::string path_;
  mex::Connection connection_;
  // Kept ready, so that a step allocates nothing and writes little.
  OwnedArray method_code_ = make_array(0.0);
  double* method_code_value_ = mxGetPr(method_code_.get());
  std::array<const mxArray*, method_call::argument_count> arguments_{};
  /// Also after a start that failed, which may have left an instance or a started machine.
  bool needs_terminate_ = false;
  /// How many of the host's functions are running on behalf of the block.
  int holds_ = 0;
};

class Model {
 public:
  /// The plug-in must outlive the model.
  Model(Plugin& plugin, std::string name);
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  Block& add_block(std::uint32_t chart_number);
  [[nodiscard]] const std::string& name() const { return name_; }

  double time = 0.0;
  HostModelInfo info;
  HostBlock root;
  /// When set, hears every service request but that for a block's handle.
  std::function<void(ServiceRequest request, std::int32_t value, void* pointer)> on_request;
  std::ostringstream code_generation_file;

 private:
  friend class Block;
  [[noreturn]] void throw_error_status() const;

  Plugin& plugin_;
  std::string name_;
  std::array<char, 4096> error_status_{};
  /// Last, because a block terminates as it goes and needs all of the above for that.
  std::deque<Block> blocks_;
};

inline OwnedArray Block::call(MethodCode method, const mxArray* state) {
  if (method == MethodCode::start || method == MethodCode::terminate) {
    return start_or_terminate(method);
  }
  return enter(method, state);
}

inline OwnedArray Block::enter(MethodCode method, const mxArray* state) {
  *method_code_value_ = static_cast<double>(method);
  arguments_[method_call::state_argument] = state;
  std::array<mxArray*, method_call::slot_count> slots{};
  slots[method_call::block_slot] = reinterpret_cast<mxArray*>(&record);
  try {
    OwnedArray result = mex::call(connection_, -1, slots.data(), arguments_);
    if (model_.error_status_[0] != '\0') {
      model_.throw_error_status();
    }
    return result;
  } catch (...) {
    model_.error_status_[0] = '\0';
    throw;
  }
}

}  // namespace host
