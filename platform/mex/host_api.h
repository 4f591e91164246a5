// The side of the shared library that only the host uses. No plug-in imports any of it.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/mex/api.h"

namespace mex {

/// A plug-in's `_mexFunction`.
using Entry = void (*)(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs);

/// Answers a plug-in's call by name, or fails it by throwing. It runs outside the plug-in's call:
/// the arrays that it makes are no temporaries, and it may enter a plug-in again.
using Interpreter = std::function<void(const char* name, Arguments arguments, Results results)>;

/// A plug-in, and who answers it.
struct Connection {
  Entry entry;
  Interpreter interpreter;
};

/// One entry into a plug-in. It is inline because every step makes one.
struct Call {
  explicit Call(const Connection& to) : connection(to), outer(std::exchange(running, this)) {}
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() {
    running = outer;
    while (temporaries != nullptr)
      [[unlikely]] { mxDestroyArray(temporaries); }
  }

  /// Null while the host's own functions run.
  MEX_API static Call* running;

  const Connection& connection;
  /// The first of a list, which an array leaves when it is destroyed or finds an owner.
  mxArray* temporaries = nullptr;
  bool traps_errors = false;
  Call* outer;
};

/// Runs one call of a plug-in and returns what it left in `plhs[0]`, which starts null. An error
/// arrives as `std::runtime_error`. Either way the call's temporaries are gone afterwards.
inline OwnedArray call(const Connection& connection, int nlhs, mxArray** plhs,
                       Arguments arguments) {
  Call call{connection};
  connection.entry(nlhs, plhs, static_cast<int>(arguments.size()), arguments.data());
  if (plhs[0] != nullptr) {
    mexMakeArrayPersistent(plhs[0]);
  }
  return OwnedArray{plhs[0]};
}

MEX_API bool is_locked(Entry entry);

/// Marks an array as sparse. Its storage stays as it is.
MEX_API void mark_sparse(mxArray* array);
/// Turns a struct into an object of the named class, whose properties are the struct's fields.
MEX_API void mark_object(mxArray* record, const char* class_name);

/// How many arrays and `mxArrayToString` texts exist in the process.
MEX_API std::size_t live_allocations();
/// Makes the `nth` allocation from now (an array, a text or an added field) fail; 0 makes none
/// fail. Returns how much of the previous count was left, so 0 when that failure has happened.
MEX_API std::size_t fail_allocation(std::size_t nth);

}  // namespace mex
