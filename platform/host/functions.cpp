/*
 * Answers the calls that a plug-in makes back into the host. `call_function` picks a handler from
 * a table by the function's name and, where there is one, its first text argument. The handler
 * reads its inputs through `argument` and hands an owned array to `answer`, which moves it into
 * the caller's result slot. A handler that cannot do its work throws.
 */
#include "platform/host/functions.h"

#include <stdexcept>
#include <utility>

#include "platform/host/arrays.h"
#include "platform/host/decode.h"
#include "platform/host/model.h"

namespace host {
namespace {

void answer_specialization(const FunctionCall& call) { call.answer(make_array("")); }

void answer_machine_and_chart(const FunctionCall& call) {
  // `Plugin::send` passes a null block, so this can be answered only while a block's method runs.
  if (call.block == nullptr) {
    throw std::runtime_error("No block is running.");
  }
  call.answer(make_array(call.block->model().name()), 0);
  call.answer(make_array(static_cast<double>(call.block->chart_number())), 1);
}

// The host keeps a state as a struct of the chart's checksum and of its variables by name.

void raw_state_to_high(const FunctionCall& call) {
  const mxArray* const raw = call.argument(2);
  const mxArray* const info = call.argument(3);
  const mxArray* const var_info = field_of(info, "varInfo");

  OwnedArray variables = make_struct();
  // Cells and names are matched by position: cell 0 is stored under the name in element 0 of
  // `varInfo`. The arguments stay the caller's, so what goes into the state is a copy.
  for (std::size_t i = 0; i < mxGetNumberOfElements(var_info); ++i) {
    const std::string name = text_of(field_of(var_info, "name", i));
    set_field(variables.get(), name, copy_of(mxGetCell_700(raw, i)));
  }
  OwnedArray state = make_struct();
  set_field(state.get(), "chartChecksum", copy_of(field_of(info, "chartChecksum")));
  set_field(state.get(), "variables", std::move(variables));
  call.answer(std::move(state));
}

void high_state_to_raw(const FunctionCall& call) {
  const mxArray* const state = call.argument(2);
  const mxArray* const info = call.argument(3);
  const mxArray* const var_info = field_of(info, "varInfo");
  // Checked before anything is built, because the cells below are laid out by this chart's
  // `varInfo`, not by that of the chart which saved the state.
  if (numbers_of(field_of(state, "chartChecksum")) != numbers_of(field_of(info, "chartChecksum"))) {
    throw std::runtime_error("The state was saved by a chart with another checksum.");
  }

  OwnedArray raw{mxCreateCellMatrix_700(mxGetNumberOfElements(var_info), 1)};
  for (std::size_t i = 0; i < mxGetNumberOfElements(var_info); ++i) {
    const std::string name = text_of(field_of(var_info, "name", i));
    // The order comes from `varInfo`, so the order of the fields in the saved struct does not
    // matter. The setter takes the copy over even when it fails, hence `release`.
    mxSetCell_700(raw.get(), i, copy_of(field_of(field_of(state, "variables"), name)).release());
  }
  call.answer(std::move(raw));
}

void decode(const FunctionCall& call) {
  call.answer(decode_struct_array(text_of(call.argument(1))));
}

/// A fixed-point object keeps its real-world values in the property "value".
void fixed_point_to_double(const FunctionCall& call) {
  call.answer(copy_of(field_of(call.argument(0), "value")));
}

/// The arguments are an identifier and a message.
void raise_error(const FunctionCall& call) { throw std::runtime_error(text_of(call.argument(1))); }

/// This host does not optimise, so it knows no property of any chart.
void answer_no_property(const FunctionCall& /*call*/) {}

}  // namespace

const mxArray* FunctionCall::argument(std::size_t index) const {
  if (index >= arguments.size()) {
    throw std::runtime_error("Not enough arguments.");
  }
  return arguments[index];
}

// The span is const but its elements are not, so a const call can fill the caller's slot. A
// dropped value is freed on return.
void FunctionCall::answer(OwnedArray value, std::size_t index) const {
  if (index < results.size()) {
    results[index] = std::move(value);
  }
}

Functions standard_functions() {
  return {
      {"sfprivate get_sfun_block_specialization", answer_specialization},
      {"sfprivate get_machine_and_chart_file_number", answer_machine_and_chart},
      {"sfprivate chart_simctx_raw2high", raw_state_to_high},
      {"sfprivate chart_simctx_high2raw", high_state_to_raw},
      {"sf mxDecode", decode},
      {"double", fixed_point_to_double},
      {"error", raise_error},
      {"rtw_query", answer_no_property},
  };
}

// The longer key is tried first: "sf" with the first argument "mxDecode" finds "sf mxDecode". A
// text that selects no entry, such as the identifier given to "error", falls back to the plain
// name.
void call_function(const Functions& functions, const std::string& name, const FunctionCall& call) {
  auto entry = functions.end();
  if (!call.arguments.empty() && mxIsChar(call.arguments[0])) {
    entry = functions.find(name + ' ' + text_of(call.arguments[0]));
  }
  if (entry == functions.end()) {
    entry = functions.find(name);
  }
  if (entry == functions.end()) {
    throw std::runtime_error("Undefined function '" + name + "'.");
  }
  entry->second(call);
}

}  // namespace host
