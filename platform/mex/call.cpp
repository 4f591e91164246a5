/*
 * Tracks the running plug-in call, and passes a plug-in's requests on to whoever answers them. New
 * arrays join the head of the running call's list, and leave it when they are destroyed or find an
 * owner. While the interpreter works no call is running, so its arrays stay off the list until the
 * answers are handed out. Lock counts belong to a plug-in's entry and outlast its calls.
 */
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/mex/array.h"
#include "platform/mex/host_api.h"

using mex::Call;

namespace {

/// Sets the running call aside for as long as it lives.
class Pause {
 public:
  Pause() = default;
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;
  ~Pause() { Call::running = paused_; }

 private:
  Call* paused_ = std::exchange(Call::running, nullptr);
};

std::map<mex::Entry, std::size_t> lock_counts;
std::string trapped_error;

Call& running_call() {
  if (Call::running == nullptr) {
    mexErrMsgTxt("No plug-in is running.");
  }
  return *Call::running;
}

}  // namespace

namespace mex {

Call* Call::running = nullptr;

mxArray* hand_out(OwnedArray array) noexcept {
  if (array && Call::running != nullptr) {
    // `link` is the address of whichever pointer leads to this array, so detach treats the head
    // and the middle of the list alike. After A and then B, the list reads B, A, and A's link is
    // the address of B's `next`.
    array->link = &Call::running->temporaries;
    array->next = std::exchange(*array->link, array.get());
    if (array->next != nullptr) {
      array->next->link = &array->next;
    }
  }
  return array.release();
}

void detach(mxArray& array) noexcept {
  // A null link means that the array is in no list, so detaching twice does no harm.
  if (mxArray** const link = std::exchange(array.link, nullptr)) {
    *link = array.next;
    if (array.next != nullptr) {
      array.next->link = link;
    }
  }
}

bool is_locked(Entry entry) { return lock_counts.contains(entry); }

}  // namespace mex

void mexErrMsgTxt(const char* text) { throw std::runtime_error(text); }

void mexMakeArrayPersistent(mxArray* array) noexcept { mex::detach(*array); }

int mexCallMATLAB(std::size_t result_count, mxArray** results, std::size_t argument_count,
                  const mxArray* const* arguments, const char* name) {
  const Call& call = running_call();
  std::vector<OwnedArray> answers(result_count);
  try {
    // Ends with this block, so that the answers below become temporaries of the plug-in's call.
    const Pause pause;
    call.connection.interpreter(name, {arguments, argument_count}, answers);
  } catch (const std::exception& error) {
    if (!call.traps_errors) {
      throw;
    }
    trapped_error = error.what();
    return 1;
  }
  for (std::size_t i = 0; i < result_count; ++i) {
    results[i] = mex::hand_out(std::move(answers[i]));
  }
  return 0;
}

void mexSetTrapFlag(bool trap) { running_call().traps_errors = trap; }

const char* mexGetTrappedError() noexcept { return trapped_error.c_str(); }

void mexLock() { ++lock_counts[running_call().connection.entry]; }

void mexUnlock() {
  const auto locks = lock_counts.find(running_call().connection.entry);
  // The entry goes at zero because is_locked only asks whether there is one.
  if (locks != lock_counts.end() && --locks->second == 0) {
    lock_counts.erase(locks);
  }
}

bool mexIsLocked() { return mex::is_locked(running_call().connection.entry); }
