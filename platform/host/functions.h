// The functions that a plug-in calls by name.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/mex/api.h"

namespace host {

class Block;

struct FunctionCall {
  /// The block whose method is running; null on a command line. The host goes by this rather than
  /// by a handle among the arguments, which is 0 for every block when it offers no services.
  const Block* block;
  Arguments arguments;
  Results results;

  /// Throws `std::runtime_error` when there are too few.
  [[nodiscard]] const mxArray* argument(std::size_t index) const;
  /// Drops a result that the caller did not ask for.
  void answer(OwnedArray value, std::size_t index = 0) const;
};

/// Fails by throwing a `std::exception`, whose text the plug-in gets.
using Function = std::function<void(const FunctionCall& call)>;

/// An entry "NAME WORD" serves the calls of NAME whose first argument is WORD, an entry "NAME" all
/// other calls of NAME.
using Functions = std::map<std::string, Function>;

/// All that the plug-ins call, but for "sfdebug": that is for whoever attaches a debugger to add.
Functions standard_functions();

void call_function(const Functions& functions, const std::string& name, const FunctionCall& call);

}  // namespace host
