/*
 * Calls a host function with errors trapped, so that a failure comes back as a status and a stored
 * text; `call_matlab_fn` builds on this and turns the status into an exception.
 */
#include "platform/runtime/host_calls.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/error.h"

int call_matlab_trapped(Results results, std::span<const OwnedArray> arguments, const char* name) {
  std::vector<const mxArray*> lent(arguments.size());
  std::ranges::transform(arguments, lent.begin(), &OwnedArray::get);
  std::vector<mxArray*> answers(results.size());

  mexSetTrapFlag(true);
  const int status = mexCallMATLAB(answers.size(), answers.data(), lent.size(), lent.data(), name);
  mexSetTrapFlag(false);

  for (std::size_t i = 0; i < results.size(); ++i) {
    // Takes ownership of the answer; a null one still clears an older result.
    results[i].reset(answers[i]);
  }
  if (status != 0) {
    rt_set_error_text(mexGetTrappedError());
  }
  return status;
}

void call_matlab_fn(const char* name, Results results, std::span<OwnedArray> arguments) {
  const int status = call_matlab_trapped(results, arguments, name);
  // Done ahead of the raise, so the arguments are destroyed on both paths.
  std::ranges::fill(arguments, nullptr);
  if (status != 0) {
    rt_raise();
  }
}
