/*
 * Forwards each description of a machine, its charts and their data to the listener, and keeps in
 * `known` what it takes to show an instance later: blocks, data names, addresses and marshalling
 * routines. Registering the machine makes room for its charts; registering an instance claims a
 * place and hands out the numbers by which later calls fill in names and addresses.
 * `dbg_show_instance` joins these with the instance's record. Lookups check the numbers first, so
 * a call with stale ones still reports but stores nothing.
 */
#include "platform/runtime/debugger.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/block_access.h"
#include "platform/runtime/error.h"
#include "platform/runtime/scopes.h"

// The listener can fail a report or shut the machine down from inside one, so nothing that has been
// looked up is kept across a `dbg_report`.

namespace {

constexpr std::size_t machine_name_limit = 64;
constexpr std::size_t target_name_limit = 80;

struct Chart {
  std::uint32_t file_number = 0;
  // Sized by the chart's first instance. The length is also the stride of `data`, so it must not
  // change while the chart has instances.
  std::vector<std::string> data_names;
  /// The block of each instance.
  std::vector<const HostBlock*> instances;
  /// One instance's data after the other's.
  std::vector<DebugVariable> data;
};

struct Machine {
  /// Of the latest registration.
  std::uint32_t number = 0;
  // Cleared by termination while `number` stays, so that the next registration counts on from it.
  bool registered = false;
  /// Room for the declared charts, taken from the front. A place without instances is free.
  std::vector<Chart> charts;
};

Machine known;

bool knows_machine(std::uint32_t machine) { return known.registered && known.number == machine; }

Chart* find_chart(std::uint32_t machine, std::uint32_t chart) {
  const bool found = knows_machine(machine) && chart < known.charts.size() &&
                     !known.charts[chart].instances.empty();
  return found ? &known.charts[chart] : nullptr;
}

Chart* find_chart_of_instance(DebugTriple triple) {
  Chart* const chart = find_chart(triple.machine, triple.chart);
  return chart != nullptr && triple.instance < chart->instances.size() ? chart : nullptr;
}

DebugVariable* find_data(DebugTriple triple, std::uint32_t data) {
  Chart* const chart = find_chart_of_instance(triple);
  if (chart == nullptr || data >= chart->data_names.size()) {
    return nullptr;
  }
  // The data of one instance lie together: with 3 data in the chart, number 1 of instance 2 is at
  // 2 * 3 + 1 = 7.
  return &chart->data[triple.instance * chart->data_names.size() + data];
}

}  // namespace

std::uint32_t dbg_register_machine(const char* name, const char* target, std::int32_t word,
                                   std::uint32_t chart_count, DebugWords<3> words) {
  dbg_report(__func__, name, target, word, chart_count, words);
  rt_assert(std::strlen(name) < machine_name_limit, "the machine's name fits the debugger");
  rt_assert(std::strlen(target) < target_name_limit, "the target's name fits the debugger");
  // Places left by a terminated run are already empty, so they count as free again, and those that
  // remain keep the room they had allocated.
  known.charts.resize(chart_count);
  known.registered = true;
  // Starts at 1 and goes up with each registration; a number kept from an earlier run then fails
  // `knows_machine`.
  return ++known.number;
}

void dbg_set_machine_event_counts(std::uint32_t machine, DebugWords<2> thresholds) {
  dbg_report(__func__, machine, thresholds);
}

void dbg_set_machine_data_count(std::uint32_t machine, std::int32_t threshold) {
  dbg_report(__func__, machine, threshold);
}

void dbg_terminate_machine() {
  known.registered = false;
  // Emptied rather than freed: the next run of a large model needs the same room again.
  for (Chart& chart : known.charts) {
    chart.data_names.clear();
    chart.instances.clear();
    chart.data.clear();
  }
  dbg_discard_scopes();
  // Everything is forgotten by now, so a listener that fails, and whose error leaves from here,
  // does not keep blocks of the ended run in the tables.
  dbg_report(__func__);
}

int dbg_register_chart_instance(std::uint32_t machine, std::uint32_t chart_file_number,
                                ChartCounts counts, DebugWords<4> words, std::uint32_t& chart,
                                std::uint32_t& instance, const char* path, HostBlock& block) {
  dbg_report(__func__, machine, chart_file_number, counts.states, counts.transitions, counts.data,
             counts.events, words, &chart, &instance, path, &block);
  // Tested after the report, because the listener may have terminated the machine from inside it.
  if (!knows_machine(machine)) {
    return 0;
  }

  // Takes the first place that is free or already holds this file number. Places fill from the
  // front and are freed only all together, so a free one is met after all the used ones and no
  // chart gets a second place. With file numbers 5 and 9 registered, 9 finds place 1 again, and a
  // new 7 gets place 2.
  const auto place = std::ranges::find_if(known.charts, [&](const Chart& candidate) {
    return candidate.instances.empty() || candidate.file_number == chart_file_number;
  });
  rt_assert(place != known.charts.end(), "the machine declared all of its charts");
  Chart& entry = *place;
  if (entry.instances.empty()) {
    // The first instance fixes the number of data for the whole chart; `counts.data` of a later
    // one goes to the listener only.
    entry.file_number = chart_file_number;
    entry.data_names.resize(counts.data);
  }
  // Grows ahead of `instances`, so a failed allocation leaves no instance that can be found but
  // has no data. With 3 data, the second instance takes the list from 3 entries to 6. Growing may
  // move the entries, which ends the life of pointers from `find_data`.
  entry.data.resize((entry.instances.size() + 1) * entry.data_names.size());
  entry.instances.push_back(&block);

  chart = static_cast<std::uint32_t>(place - known.charts.begin());
  instance = static_cast<std::uint32_t>(entry.instances.size() - 1);
  return instance == 0 ? 0 : 1;
}

void dbg_chart_option_word(std::uint32_t machine, std::uint32_t chart, std::int32_t word) {
  dbg_report(__func__, machine, chart, word);
}

void dbg_set_chart_event_counts(std::uint32_t machine, std::uint32_t chart, DebugWords<3> counts) {
  dbg_report(__func__, machine, chart, counts);
}

// Of these properties only the name is kept, once for all instances of the chart. It becomes the
// field's name in `dbg_show_instance`.
void dbg_set_data_props(std::uint32_t machine, std::uint32_t chart, std::uint32_t data,
                        DataScope scope, bool is_input, bool is_output, const char* name) {
  dbg_report(__func__, machine, chart, data, static_cast<std::int32_t>(scope), is_input, is_output,
             name);
  Chart* const entry = find_chart(machine, chart);
  if (entry != nullptr && data < entry->data_names.size()) {
    entry->data_names[data] = name;
  }
}

void dbg_chart_info_pair(std::uint32_t machine, std::uint32_t chart, std::uint32_t state,
                         DebugWords<2> words) {
  dbg_report(__func__, machine, chart, state, words);
}

void dbg_chart_child_count(std::uint32_t machine, std::uint32_t chart, std::uint32_t count) {
  dbg_report(__func__, machine, chart, count);
}

void dbg_chart_info_word(std::uint32_t machine, std::uint32_t chart, std::int32_t word) {
  dbg_report(__func__, machine, chart, word);
}

void dbg_set_trans_cov_maps(std::uint32_t machine, std::uint32_t chart, std::uint32_t transition,
                            DebugWords<12> words) {
  dbg_report(__func__, machine, chart, transition, words);
}

void dbg_set_trans_cov_sizes(DebugTriple triple, std::uint32_t transition, DebugWords<4> sizes) {
  dbg_report(__func__, triple, transition, sizes);
}

void dbg_set_data_compiled_props(DebugTriple triple, std::uint32_t data, rt_type_code type,
                                 std::span<const std::int32_t> dimensions,
                                 const FixedPointScaling& scaling, bool is_complex,
                                 MarshalOut marshal_out) {
  // The report flattens the dimensions into single arguments, so their count goes ahead of them: a
  // 2×3 matrix gives 2, 2, 3. Of all this only the marshalling routine is stored below.
  dbg_report(__func__, triple, data, static_cast<std::int32_t>(type),
             static_cast<std::uint32_t>(dimensions.size()), dimensions, scaling.is_fixed_point,
             scaling.is_signed, scaling.word, scaling.bias, scaling.slope, scaling.exponent,
             is_complex, marshal_out);
  if (DebugVariable* const variable = find_data(triple, data)) {
    variable->marshal_out = marshal_out;
  }
}

void dbg_set_data_address(DebugTriple triple, std::uint32_t data, const void* address,
                          const void* second_address) {
  dbg_report(__func__, triple, data, address, second_address);
  if (DebugVariable* const variable = find_data(triple, data)) {
    // The pointer itself is kept, in the entry of this one instance; `second_address` goes to the
    // listener only.
    variable->address = address;
  }
}

void dbg_reset_instance_animation(DebugTriple triple) { dbg_report(__func__, triple); }

OwnedArray dbg_show_instance(DebugTriple triple) {
  const Chart* const chart = find_chart_of_instance(triple);
  if (chart == nullptr) {
    return nullptr;
  }
  // Fetched through the block at each request; the tables hold no pointer to the record.
  ChartRecord* const record = registration_of(*chart->instances[triple.instance]).instance;

  OwnedArray data = mx_struct_array("data", {});
  // The triple was found above and `number` stays below the count of names, so `find_data` has an
  // entry to give.
  for (std::uint32_t number = 0; number < chart->data_names.size(); ++number) {
    mx_set_field(data.get(), find_data(triple, number)->show(record),
                 chart->data_names[number].c_str(), "data", 0);
  }
  OwnedArray shown = mx_struct_array("instance", {});
  mx_set_field(shown.get(), std::move(data), "data", "instance", 0);
  mx_set_field(shown.get(), dbg_show_scope(record), "scope", "instance", 0);
  return shown;
}
