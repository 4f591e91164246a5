#include "chart/record.h"
#include "platform/host/text.h"
#include "tests/support.h"

namespace {

TEST(Step, EveryChartComputesThePowerOrStopsWithTheDomainError) {
  struct Case {
    double u1;
    double u2;
    const char* y;  // null for the domain error
  };
  // A negative base needs a whole exponent: -8 squared gives 64, but -8 to the power 1/3 is
  // refused. 1e300 counts as whole and even, so -1 gives 1. An infinite exponent passes, a NaN
  // exponent with a negative base does not, and -0.0 is not below zero.
  const std::vector<Case> cases{
      {3, 2, "8"},
      {-2, 4, "0.0625"},
      {0.5, 9, "3"},
      {2, -8, "64"},
      {-3, -2, "-0.125"},
      {1.0 / 3, -8, nullptr},
      {-0.5, -1e-300, nullptr},
      {0.5, -infinity, nullptr},
      {not_a_number, -1, nullptr},
      {infinity, -2, "inf"},
      {1e300, -1, "1"},
      {0.5, -0.0, "0"},
      {0.5, not_a_number, "nan"},
      {not_a_number, 2, "nan"},
      {0, 0, "1"},
      {-1, 0, "inf"},
  };
  for (const KnownChart& chart : all_charts) {
    Rig rig{chart.model};
    host::Block& block = rig.running_block(chart.number);
    for (const auto& [u1, u2, y] : cases) {
      SCOPED_TRACE(testing::Message() << chart.model << chart.number << ": " << u2 << '^' << u1);
      block.u1 = u1;
      block.u2 = u2;
      // No case computes 777, so finding it after a domain error shows that y was not written.
      block.y = 777;
      EXPECT_EQ(outcome(block, MethodCode::outputs),
                y != nullptr ? "ok" : "status: " + domain_error);
      // Compared as text because NaN is not equal to itself.
      EXPECT_EQ(host::format_number(block.y), y != nullptr ? y : "777");
    }
  }
}

TEST(Step, TheDomainErrorGoesThroughTheHostAndFailsWhateverTheHostDoes) {
  Rig rig;
  host::Block& block = rig.running_block();
  block.u1 = 0.5;
  block.u2 = -1;

  std::vector<std::string> arguments;
  // This function returns instead of throwing, yet the outputs call must still fail.
  rig.plugin.functions["error"] = [&](const host::FunctionCall& call) {
    for (const mxArray* argument : call.arguments) {
      arguments.push_back(literal(argument));
    }
  };
  EXPECT_EQ(outcome(block, MethodCode::outputs), "status: " + domain_error);
  EXPECT_THAT(arguments, ElementsAre("char1x32\"EmbeddedMATLAB:power:domainError\"",
                                     "char1x102\"" + domain_error + '"'));

  // Text thrown by the error function becomes the status: an empty one is replaced, percent signs
  // are not read as a format, and a long one is cut to one character less than error_status holds.
  const std::vector<std::pair<std::string, std::string>> texts{
      {"", "An error without a text was raised."},
      {"100%s %n%n", "100%s %n%n"},
      {std::string(100'000, 'x'), std::string(rig.model.root.error_status.size() - 1, 'x')},
  };
  for (const auto& [raised, status] : texts) {
    rig.plugin.functions["error"] = failing_with(raised);
    EXPECT_EQ(outcome(block, MethodCode::outputs), "status: " + status);
  }
}

TEST(Step, TheGuardClearsTheBitOfTheRootOnly) {
  Rig rig;
  host::Block& block = rig.running_block();
  rig.model.info.flags = 0x1801;
  HostModelInfo own = rig.model.info;
  block.record.model = &own;

  step(block, 1, 1);
  EXPECT_EQ(rig.model.info.flags, 0x1801U);
  // The domain error clears 0x1000, turning 0x1801 into 0x0801; the successful step before it left
  // the bit set.
  EXPECT_THROW(step(block, 0.5, -1), host::BlockError);
  EXPECT_EQ(rig.model.info.flags, 0x0801U);
  EXPECT_EQ(own.flags, 0x1801U);
  // own is declared after rig and so destroyed first; the block is terminated while the model it
  // points to still exists.
  block.call(MethodCode::terminate);
}

TEST(Step, AMissingBufferIsAnErrorBeforeAnyReportAndIsNeverShown) {
  for (const std::string name : {"u1", "y", "u2"}) {
    Rig rig;
    host::Block& block = rig.model.add_block(4);
    HostPort& port =
        name == "y" ? block.record.outputs[1] : block.record.inputs.at(name == "u1" ? 0 : 1);
    port.signal = nullptr;
    block.call(MethodCode::start);

    // Attached after start, so that only reports of the outputs call could appear.
    Debugger debugger{rig.plugin};
    EXPECT_EQ(outcome(block, MethodCode::outputs),
              "status: Block 'halvarek/chart4' has no signal buffer for '" + name + "'.");
    EXPECT_THAT(debugger.take(), IsEmpty());
    EXPECT_THAT(debugger.show("data"), HasSubstr(name + "=null"));
  }
}

std::string slots_called;

// A slot is a plain function pointer and cannot capture a log, so each letter gets its own
// function that writes to the shared string.
template <char Letter>
void note_slot(ChartRecord* /*instance*/) {
  slots_called += Letter;
}

TEST(Step, TheSampleTimeDecidesWhichSlotsRun) {
  struct Case {
    double period;
    bool major;
    double time;
    bool embedded;
    bool has_update;
    const char* called;
  };
  // The previous time is 1. N and S: before the step at a new and at the same time; A: after it.
  const std::vector<Case> cases{
      {-1, true, 2, true, false, "s"},  {-1, false, 2, true, false, "s"},
      {-1, true, 2, false, false, "s"}, {-1, false, 2, false, false, ""},
      {0.1, true, 2, true, false, "s"}, {0.1, false, 2, true, false, ""},
      {0, true, 1, true, false, "NsA"}, {0, false, 2, true, false, "Ns"},
      {0, false, 1, true, false, "Ss"}, {0, true, 2, true, true, "sU"},
      {0, false, 2, true, true, "U"},
  };
  Rig rig;
  rig.model.info.previous_time = 1;
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases.data());
    // A new block for each row keeps replaced slots and last_output_time from carrying over.
    host::Block& block = rig.running_block();
    ChartRegistration& chart = *block.record.user_data;
    chart.slots.on_step = note_slot<'s'>;
    chart.slots.before_step_new_time = note_slot<'N'>;
    chart.slots.before_step_same_time = note_slot<'S'>;
    chart.slots.after_step = note_slot<'A'>;
    chart.slots.on_output_update = row.has_update ? note_slot<'U'> : nullptr;
    chart.is_embedded_matlab = row.embedded ? 1 : 0;
    block.record.sample_period = row.period;
    rig.model.info.major_step = row.major ? 1 : 0;
    rig.model.time = row.time;

    block.call(MethodCode::outputs);
    EXPECT_EQ(std::exchange(slots_called, {}), row.called);
    EXPECT_EQ(chart.last_output_time, row.has_update && row.major ? row.time : 0.0);
  }

  // With its own slots, this block runs in the minor step at time 2 left by the last row and gives
  // 2^3 = 8.
  host::Block& unchanged = rig.running_block();
  unchanged.record.sample_period = continuous_sample_period;
  EXPECT_EQ(step(unchanged, 3, 2), 8);
}

}  // namespace
