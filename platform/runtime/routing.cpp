/*
 * Sends a block method to the machine that holds the block's chart. Each dispatch asks MATLAB's
 * sfprivate twice, first for the block's specialization and then for its machine name and chart
 * number, and passes the answers on with the method and its data. Nothing is kept between
 * dispatches. A zero result from the machine becomes an error that names the chart.
 */
#include "platform/runtime/routing.h"

#include <array>
#include <cstring>

#include "platform/runtime/block_access.h"
#include "platform/runtime/data.h"
#include "platform/runtime/entries.h"
#include "platform/runtime/error.h"
#include "platform/runtime/host_calls.h"

namespace {

constexpr std::int32_t machine_name_size = 1000;
constexpr std::size_t longest_chart_name = 900;

struct ChartAddress {
  std::array<char, machine_name_size> machine_name{};
  std::uint32_t chart_number = 0;
};

template <std::size_t Count>
std::array<OwnedArray, Count> ask_about_block(HostBlock& block, const char* query) {
  std::array arguments{OwnedArray{mxCreateString(query)},
                       OwnedArray{mxCreateDoubleScalar(block_handle_of(block))}};
  std::array<OwnedArray, Count> answers;
  call_matlab_fn("sfprivate", answers, arguments);
  // Every answer is checked here, so the two callers can unwrap theirs without a null test of
  // their own.
  for (const OwnedArray& answer : answers) {
    if (!answer) {
      rt_error("Stateflow Internal Error: '%s' gave no answer.", query);
    }
  }
  return answers;
}

OwnedText rt_query_block_specialization(HostBlock& block) {
  const auto [specialization] = ask_about_block<1>(block, "get_sfun_block_specialization");
  return OwnedText{mxArrayToString(specialization.get())};
}

ChartAddress rt_query_machine_and_chart(HostBlock& block) {
  const auto [name, number] = ask_about_block<2>(block, "get_machine_and_chart_file_number");
  ChartAddress address;
  mxGetString_700(name.get(), address.machine_name.data(), machine_name_size);
  address.chart_number = mx_to_uint32(number.get());
  return address;
}

[[noreturn]] void raise_chart_not_present(const HostBlock& block) {
  // The model name is dropped: "model/Sub/Chart" is reported as "Sub/Chart", and a path without a
  // slash as an empty name.
  const char* const slash = std::strchr(block.path, '/');
  const char* const name = slash == nullptr ? "" : slash + 1;
  const std::size_t length = std::strlen(name);
  // A long name keeps its end, which tells nested charts apart: one of 950 characters loses its
  // first 50.
  const bool cut = length >= longest_chart_name;
  rt_error(
      "The chart name %s%s is not present in the compiled state machine. "
      "Cannot continue simulation.",
      cut ? "..." : "", cut ? name + (length - longest_chart_name) : name);
}

}  // namespace

void rt_dispatch_to_machine(HostBlock& block, MethodCode method, void* data) {
  const OwnedText specialization = rt_query_block_specialization(block);
  const ChartAddress address = rt_query_machine_and_chart(block);
  if (machine_dispatch_by_name(block, address.machine_name.data(), address.chart_number,
                               specialization.get(), method, data) == 0) {
    raise_chart_not_present(block);
  }
}
