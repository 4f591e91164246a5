// What cannot be reached through `_mexFunction`. This program has halvarek linked in.

#include "chart/instance.h"
#include "chart/step.h"
#include "machine/state.h"
#include "platform/runtime/codegen.h"
#include "platform/runtime/data.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/entries.h"
#include "platform/runtime/wrapper.h"
#include "tests/support.h"

namespace {

// Calls the entry point linked into this program, so the tests can also read and set the plug-in's
// global state directly.
class Internals : public testing::Test {
 protected:
  host::Plugin plugin{_mexFunction};
  host::Model model{plugin, "halvarek"};
  host::Block& block = model.add_block(4);
};

TEST_F(Internals, AStepRestoresTheCurrentEventUnlessItFails) {
  block.call(MethodCode::start);
  EXPECT_EQ(machine_current_event, -1);
  machine_current_event = 42;
  // The second start of the cycle leaves the 42 alone, unlike the first, which set -1.
  model.add_block(7).call(MethodCode::start);
  Debugger debugger{plugin};

  step(block, 3, 2);
  const std::vector<std::string> reports = debugger.take();
  // The first report of the step still shows 42; the later ones do not, as the step runs under an
  // event of its own.
  EXPECT_THAT(reports, Contains(HasSubstr(" 42 ")).Times(1));
  EXPECT_THAT(reports.at(0), EndsWith(" 1 1 0 0 42 0 0 0 1"));
  EXPECT_EQ(machine_current_event, 42);

  EXPECT_THROW(step(block, 0.5, -1), host::BlockError);
  EXPECT_EQ(machine_current_event, -1);
}

TEST_F(Internals, TheMachineFollowsTheCycleAndTheHostsTime) {
  // The time comes through the block's own record, not through its root's.
  HostModelInfo roots = model.info;
  // Reading the time through the root would give -1 and fail the comparison below.
  const double roots_time = -1;
  roots.time = &roots_time;
  model.root.model = &roots;

  EXPECT_EQ(machine_startup_done(), 0);
  block.call(MethodCode::start);
  EXPECT_EQ(machine_startup_done(), 1);
  for (const MethodCode method : {MethodCode::initialize_conditions, MethodCode::enable,
                                  MethodCode::outputs, MethodCode::disable}) {
    model.time += 1.5;
    block.call(method);
    EXPECT_EQ(machine_current_time, model.time);
  }
  chart_slot_terminate(nullptr);
  block.call(MethodCode::terminate);
  EXPECT_EQ(machine_startup_done(), 0);
}

TEST_F(Internals, ADispatcherNamesItselfForAMethodThatIsNotItsOwn) {
  for (const std::uint32_t chart : {4U, 7U}) {
    EXPECT_EQ(outcome([&] {
                // Goes straight to the dispatcher with `write_rtw`, number 119 in the message,
                // which it does not handle.
                machine_dispatch_by_name(block.record, "halvarek", chart, nullptr,
                                         MethodCode::write_rtw, nullptr);
              }),
              "raised: Stateflow Internal Error:\nError calling c" + std::to_string(chart) +
                  "_halvarek_method_dispatcher.\nCan't handle method 119.\n");
  }
}

TEST_F(Internals, TheDebuggersAssertionsAreErrors) {
  const auto register_machine = [](std::size_t name_length, std::size_t target_length) {
    return dbg_register_machine(std::string(name_length, 'm').c_str(),
                                std::string(target_length, 't').c_str(), 0, 1, {});
  };
  const auto assertion = StartsWith("raised: Stateflow Internal Error: assertion failed");
  // One character past the limit in each case: 63 for the name and 79 for the target still pass
  // below.
  EXPECT_THAT(outcome([&] { register_machine(64, 4); }), assertion);
  EXPECT_THAT(outcome([&] { register_machine(8, 80); }), assertion);

  const std::uint32_t machine = register_machine(63, 79);
  const auto register_chart = [&](std::uint32_t file_number) {
    std::uint32_t number = 0;
    return dbg_register_chart_instance(machine, file_number, {}, {}, number, number, "",
                                       block.record);
  };
  // The answer is the instance number within the chart. Chart 7 is then refused because the
  // machine was registered for one chart, and chart 4 has taken that place.
  EXPECT_EQ(register_chart(4), 0);
  EXPECT_EQ(register_chart(4), 1);
  EXPECT_THAT(outcome([&] { register_chart(7); }), assertion);
  dbg_terminate_machine();
}

TEST_F(Internals, TheRecordWriterRefusesWrongArguments) {
  const auto write = [&](int kind, const char* name, const char* value) {
    // Clears the text of the call before, so that a new one belongs to this call.
    model.root.error_status[0] = '\0';
    const std::int32_t answer =
        ssWriteRTWNameValuePair(block.record, RtwValueKind{kind}, name, value);
    EXPECT_EQ(model.root.error_status[0] != '\0', answer == 0);
    return answer;
  };
  // Kind 11 is refused where 10 is accepted below; the last two calls have an empty name and a
  // null value.
  EXPECT_EQ(write(-1, "a", "b") + write(11, "a", "b") + write(1, "", "b") + write(1, "a", nullptr),
            0);
  EXPECT_EQ(write(10, "a", "b"), 1);
  EXPECT_EQ(model.code_generation_file.str(), "a b\n");
}

TEST_F(Internals, TheCodeGenerationSlotReturnsTheWritersAnswer) {
  model.info.mode = SimulationMode::code_generation;
  model.info.codegen_sub_mode = 1;
  machine_current_event = 42;
  block.call(MethodCode::start);
  EXPECT_EQ(machine_current_event, -1);

  // The slot is called directly, without the call that the entry point would set up around it, so
  // the test opens one, with a host whose functions do nothing.
  const mex::Connection silent_host{_mexFunction, [](const char*, Arguments, Results) {}};
  const mex::Call call{silent_host};
  const auto write = [&] { return block.record.user_data->slots.on_write_rtw(block.record); };
  EXPECT_EQ(write(), 1);
  model.info.mode = SimulationMode::external;
  EXPECT_EQ(write(), 0);
  model.info.mode = SimulationMode::code_generation;
  // A stream in a bad state refuses the writes, so the writer's failure must come back as 0.
  model.code_generation_file.setstate(std::ios::badbit);
  EXPECT_EQ(write(), 0);
}

TEST(MarshalOut, GivesAnArrayThatOutlivesTheCall) {
  const double value = 2.5;
  OwnedArray exported;
  {
    const mex::Connection nobody{};
    const mex::Call call{nobody};
    exported = chart_export_double(nullptr, &value);
    // The exported array is not on the call's list, so the end of the scope does not free it.
    EXPECT_EQ(call.temporaries, nullptr);
  }
  EXPECT_EQ(literal(exported), "double1x1[2.5]");
}

TEST(Conversion, GivesADefinedNumberForEveryDouble) {
  constexpr std::uint32_t half = 1U << 31;
  // A plain cast of a double outside the range of an unsigned type is undefined. Here the fraction
  // is cut off and a negative number wraps, so -3.7 gives 4294967293. From 2 to the power 32
  // upwards the answer is 0; NaN and anything too far below zero give 2 to the power 31.
  const std::vector<std::pair<double, std::uint32_t>> cases{
      {4.9, 4},        {0x1p31, half},       {0x1p32 - 0.5, 0xFFFFFFFF}, {-0.5, 0},
      {-3.7, 0U - 3U}, {-0x1p31 - 1, half},  {-0x1p31 + 1, half + 1},    {0x1p32, 0},
      {infinity, 0},   {not_a_number, half}, {-infinity, half},          {1e300, 0},
  };
  for (const auto& [value, number] : cases) {
    EXPECT_EQ(mx_to_uint32(host::make_array(value).get()), number) << value;
  }
}

}  // namespace
