/*
 * Asks the host about a chart while code is generated, and applies the answers to the block or
 * writes them to the generated file. Each request goes through query, which turns a failed call
 * into an error naming the block and the property. The helpers then check the shape of the answer
 * before its numbers or names are used. Empty answers are accepted for flags and records, and mean
 * that there is nothing to apply. Written lines pass through write_line, which records a failure
 * in the block's error status.
 */
#include "platform/runtime/codegen.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/block_access.h"
#include "platform/runtime/data.h"
#include "platform/runtime/error.h"
#include "platform/runtime/host_calls.h"

namespace {

[[noreturn]] void raise_query_error(const HostBlock& block, const char* property,
                                    const char* reason) {
  rt_error("Stateflow Internal Error: the query '%s' for block '%s' failed: %s", property,
           block.path, reason);
}

// The host receives the property, the machine, the main machine and the chart number, in that
// order. A successful call can still leave the answer null, so callers must expect that.
OwnedArray query(const HostBlock& block, const RtwChart& chart, const char* property) {
  const std::array arguments{OwnedArray{mxCreateString(property)},
                             OwnedArray{mxCreateString(chart.machine)},
                             OwnedArray{mxCreateString(chart.main_machine)},
                             OwnedArray{mxCreateDoubleScalar(chart.number)}};
  OwnedArray answer;
  if (call_matlab_trapped({&answer, 1}, arguments, "rtw_query") != 0) {
    raise_query_error(block, property, mexGetTrappedError());
  }
  return answer;
}

std::int32_t integer_of(const HostBlock& block, const char* property, const mxArray* answer) {
  const double value = answer == nullptr ? 0.0 : mxGetScalar(answer);
  // Written as a negated comparison so that NaN fails it too. An empty array or a cell reads as
  // NaN and is refused here, while a null answer has already become 0. A fraction is cut off, so
  // 2.9 gives 2.
  if (!(std::abs(value) <= std::numeric_limits<std::int32_t>::max())) {
    raise_query_error(block, property, "the answer holds no number that fits an integer.");
  }
  return static_cast<std::int32_t>(value);
}

bool is_empty(const OwnedArray& answer) {
  return !answer || mxGetNumberOfElements(answer.get()) == 0;
}

OwnedArray query_record(const HostBlock& block, const RtwChart& chart, const char* property) {
  OwnedArray answer = query(block, chart, property);
  // An empty answer passes whatever its class: field_of then finds nothing, which reads as the
  // number 0 or as no names.
  if (!is_empty(answer) && mxGetClassID(answer.get()) != mxClassID::structure) {
    raise_query_error(block, property, "the answer is no struct.");
  }
  return answer;
}

std::vector<bool> query_port_flags(const HostBlock& block, const RtwChart& chart,
                                   const char* property, std::size_t count) {
  const OwnedArray answer = query(block, chart, property);
  if (is_empty(answer)) {
    // No flags at all, rather than `count` false ones, so that the callers' loops leave the ports
    // as they are.
    return {};
  }
  // The class matters as well as the count: the elements of a cell would read as NaN, which
  // differs from 0.0 and would set every flag.
  if (!mxHoldsData(answer.get()) || mxGetNumberOfElements(answer.get()) != count) {
    raise_query_error(block, property, "the answer does not hold one number for each port.");
  }
  std::vector<bool> flags(count);
  for (std::size_t port = 0; port < count; ++port) {
    flags[port] = mxGetElement(answer.get(), port) != 0.0;
  }
  return flags;
}

const mxArray* field_of(const OwnedArray& answer, const char* field) {
  return answer ? mxGetField(answer.get(), 0, field) : nullptr;
}

/// The texts of a cell; none for null.
std::vector<std::string> names_in(const mxArray* list) {
  std::vector<std::string> names(list == nullptr ? 0 : mxGetNumberOfElements(list));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const mxArray* const element = mx_get_cell(list, i);
    // mxArrayToString gives null for anything but a text, and a string cannot be made from null.
    rt_assert(element != nullptr && mxIsChar(element), "a list of names is a cell of texts");
    names[i] = OwnedText{mxArrayToString(element)}.get();
  }
  return names;
}

std::int32_t write_line(HostBlock& block, const std::string& line) {
  const auto writer = block.model->write_rtw_line;
  // A host without a writer counts as a failed write.
  const std::int32_t answer = writer == nullptr ? 0 : writer(block, line.c_str());
  if (answer == 0) {
    rt_set_error_status(block, "Could not write to the code-generation file.");
  }
  return answer;
}

}  // namespace

std::int32_t rtw_opt_query_int(const HostBlock& block, const RtwChart& chart,
                               const char* property) {
  // The answer lives until the end of this statement, so the bare pointer is valid throughout
  // integer_of.
  return integer_of(block, property, query(block, chart, property).get());
}

std::int32_t rtw_opt_chart_inlinable(const HostBlock& block, const RtwChart& chart) {
  return rtw_opt_query_int(block, chart, "chart_inlinable");
}

void rtw_opt_expressionable_inputs(HostBlock& block, const RtwChart& chart, std::size_t count) {
  const std::vector<bool> flags = query_port_flags(block, chart, "expressionable_inputs", count);
  for (std::size_t port = 0; port < flags.size(); ++port) {
    assign_bits(block.inputs.at(port).options, port_expressionable, flags[port]);
  }
}

void rtw_opt_reusable_outputs(HostBlock& block, const RtwChart& chart, std::size_t count) {
  const std::vector<bool> flags = query_port_flags(block, chart, "reusable_outputs", count);
  for (std::size_t output = 0; output < flags.size(); ++output) {
    if (flags[output]) {
      // Flag 0 belongs to outputs[1]: with a count of 2, entries 1 and 2 can change and entry 0 is
      // passed over. A false flag leaves the options as they are.
      block.outputs.at(output + 1).options |= port_reusable;
    }
  }
}

// The queries and their checks come before the block is changed, so an error in them keeps the
// earlier names. The chart's names come first in the new cell, followed by the machine's.
void rtw_register_dworks(HostBlock& block, const RtwChart& chart) {
  constexpr const char* property = "dworkInfo";
  const OwnedArray info = query_record(block, chart, property);
  const std::int32_t stack_size = integer_of(block, property, field_of(info, "stackSize"));
  std::vector<std::string> names = names_in(field_of(info, "chart"));
  for (std::string& name : names_in(field_of(info, "machine"))) {
    names.push_back(std::move(name));
  }

  OwnedArray cell = mx_cell_column(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    mx_set_cell(cell.get(), i, OwnedArray{mxCreateString(names[i].c_str())});
  }
  // The block keeps the cell beyond this call, so it must not stay a temporary that the end of the
  // call destroys.
  mexMakeArrayPersistent(cell.get());
  // The block points to the new cell before the old one is destroyed; on the first registration
  // the old one is null, which is ignored.
  mxDestroyArray(std::exchange(block.dwork_names, cell.release()));

  if (is_codegen_or_external_mode(block)) {
    host_service_call(block, ServiceRequest::stack_size, stack_size, nullptr);
  }
}

void free_dwork_names(HostBlock& block) {
  if (is_codegen_or_external_mode(block)) {
    // Leaves null behind, so that a second call has nothing to destroy.
    mxDestroyArray(std::exchange(block.dwork_names, nullptr));
  }
}

// For a function f and a define D the lines are: SymbolMapping {, Function "f", Define "D", and a
// closing brace. Without any names neither the host service nor the file is touched.
void rtw_write_symbol_mapping(HostBlock& block, const RtwChart& chart) {
  const OwnedArray symbols = query_record(block, chart, "sfSymbols");
  const std::vector<std::string> functions = names_in(field_of(symbols, "functions"));
  const std::vector<std::string> defines = names_in(field_of(symbols, "defines"));
  if (functions.empty() && defines.empty()) {
    return;
  }

  // The copy is left as a temporary, so that the host can read it until the method returns.
  host_service_call(block, ServiceRequest::symbol_mapping, 0, mxDuplicateArray(symbols.get()));
  write_line(block, "SymbolMapping {");
  for (const std::string& name : functions) {
    ssWriteRTWNameValuePair(block, RtwValueKind::quoted_text, "Function", name.c_str());
  }
  for (const std::string& name : defines) {
    ssWriteRTWNameValuePair(block, RtwValueKind::quoted_text, "Define", name.c_str());
  }
  write_line(block, "}");
}

std::int32_t ssWriteRTWNameValuePair(HostBlock& block, RtwValueKind kind, const char* name,
                                     const char* value) {
  // The enumeration names one kind, but its underlying integer can carry others, so the range is
  // checked by number.
  if (kind < RtwValueKind{0} || kind > RtwValueKind{10} || name == nullptr || *name == '\0' ||
      value == nullptr) {
    rt_set_error_status(block, "A code-generation record needs a known kind, a name and a value.");
    return 0;
  }
  const char* const quote = kind == RtwValueKind::quoted_text ? "\"" : "";
  return write_line(block, std::string{name} + ' ' + quote + value + quote);
}
