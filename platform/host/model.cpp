/*
 * Runs a block's methods in its plug-in and serves what the plug-in asks meanwhile. Each `Block`
 * points its record at its own buffers and at the model's shared root, and the callbacks find
 * their way back through the record's `owner`. Calls to host functions go through `answer`, which
 * counts them in `holds_`. Start and terminate must pass that count and a `Transition` before they
 * enter the plug-in.
 */
#include "platform/host/model.h"

#include <utility>

namespace host {
namespace {

const Block& owner_of(const HostBlock& record) { return *static_cast<const Block*>(record.owner); }

void serve(HostBlock& record, ServiceRequest request, std::int32_t value, void* pointer) {
  const Block& block = owner_of(record);
  if (request == ServiceRequest::block_handle) {
    *static_cast<double*>(pointer) = block.handle();
  } else if (block.model().on_request) {
    block.model().on_request(request, value, pointer);
  }
}

std::int32_t write_line(HostBlock& record, const char* line) {
  return owner_of(record).model().code_generation_file << line << '\n' ? 1 : 0;
}

/// A running start or terminate. A plug-in can have only one, as its machine's start-up and
/// shut-down are not re-entrant. It goes by the entry, which every `Plugin` of one file shares, and
/// lives on the stack, so that a block can terminate on a full heap.
class Transition {
 public:
  explicit Transition(mex::Entry entry) : entry_(entry) {
    // Only the same entry is refused, so blocks of different plug-ins may nest. A throw here comes
    // before `innermost` changes, so the chain stays as it was.
    for (const Transition* running = outer_; running != nullptr; running = running->outer_) {
      if (running->entry_ == entry) {
        throw std::runtime_error(
            "A block cannot start or terminate while another block of its plug-in is starting or "
            "terminating.");
      }
    }
    innermost = this;
  }
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;
  ~Transition() { innermost = outer_; }

 private:
  static inline const Transition* innermost = nullptr;

  mex::Entry entry_;
  // Initialised before the constructor's body runs, so it holds the transition that was innermost
  // until then.
  const Transition* outer_ = innermost;
};

}  // namespace

Block::Block(Model& model, std::uint32_t chart_number, double handle)
    : model_(model),
      chart_number_(chart_number),
      handle_(handle),
      path_(model.name() + "/chart" + std::to_string(chart_number)),
      connection_{model.plugin_.entry(), std::bind_front(&Block::answer, this)} {
  arguments_[method_call::code_argument] = method_code_.get();
  record.path = path_.c_str();
  record.root = &model.root;
  record.model = &model.info;
  record.owner = this;
  record.inputs[0].signal = &u1;
  record.inputs[1].signal = &u2;
  record.outputs[1].signal = &y;
  record.flags = block_sim_state_by_plugin;
}

Block::~Block() {
  if (needs_terminate_) {
    try {
      call(MethodCode::terminate);
    } catch (const std::exception&) {
      // An owner who wants to hear of this terminates the block itself.
    }
  }
  mxDestroyArray(record.dwork_names);
}

OwnedArray Block::start_or_terminate(MethodCode method) {
  if (holds_ != 0) {
    throw std::runtime_error("A block cannot start or terminate inside one of its own methods.");
  }
  const Transition transition{connection_.entry};
  // Set after both guards, so a refusal changes nothing, and before the method runs: a start that
  // throws is still terminated later, and a terminate that throws is not repeated by the
  // destructor.
  needs_terminate_ = method == MethodCode::start;
  return enter(method, nullptr);
}

void Block::answer(const char* name, Arguments arguments, Results results) {
  // A count rather than a flag, because a host function may run another method that calls the host
  // again. After the inner call returns, 2 drops to 1 and the block is still held.
  ++holds_;
  try {
    call_function(model_.plugin_.functions, name, {this, arguments, results});
  } catch (...) {
    --holds_;
    throw;
  }
  --holds_;
}

Model::Model(Plugin& plugin, std::string name) : plugin_(plugin), name_(std::move(name)) {
  info.time = &time;
  info.host_service_call = serve;
  info.write_rtw_line = write_line;
  root.path = name_.c_str();
  root.root = &root;
  root.model = &info;
  root.error_status = error_status_;
}

Block& Model::add_block(std::uint32_t chart_number) {
  // Handles run 1, 2, 3 and so are never 0. A deque does not move its elements when it grows at
  // the end, so earlier references and the pointers inside the records stay valid.
  return blocks_.emplace_back(*this, chart_number, static_cast<double>(blocks_.size() + 1));
}

// The exception copies the text, so `enter` can clear the buffer while the error travels on.
void Model::throw_error_status() const { throw BlockError(error_status_.data()); }

}  // namespace host
