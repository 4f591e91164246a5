/*
 * Checks how a chart block sets up its work widths, reports its parameters and writes its
 * code-generation text. The fixture's host answers rtw_query from a table of properties, and puts
 * query names and service requests into one log, so the tests can compare their order as well as
 * their content. Changes to the block are read straight from its record. Tests that need an
 * instance start the block first.
 */
#include "tests/support.h"

namespace {

constexpr std::array<std::uint32_t, 4> sfunction_checksum{0x3a82a200, 0x1b0d51a4, 0x453b284b,
                                                          0xaabbb2eb};
const std::string gateway = "gatewayCannotBeInlinedMultipleTimes";
const std::string chart_type = "StateflowChartType \"Embedded MATLAB\"\n";

OwnedArray names(auto... texts) { return make_cell(host::make_array(texts)...); }

/// A block of tovenrik's chart 5, and a host that logs the queries and requests that it gets.
class BlockSetup : public testing::Test {
 protected:
  BlockSetup() {
    rig.plugin.functions["rtw_query"] = [this](const host::FunctionCall& call) {
      EXPECT_EQ(host::text_of(call.argument(1)), "tovenrik");
      EXPECT_EQ(host::text_of(call.argument(2)), "tovenrik");
      EXPECT_EQ(literal(call.argument(3)), "double1x1[5]");
      // The name is logged before the lookup, so a query without a prepared answer still shows in
      // the log and simply gets nothing back.
      const std::string& property = log.emplace_back(host::text_of(call.argument(0)));
      if (properties.contains(property)) {
        properties[property](call);
      }
    };
    // A request is logged as its number, a colon and its value, such as "31:2". When it carries a
    // pointer, the literal of that array takes the place of the value.
    rig.model.on_request = [this](ServiceRequest request, std::int32_t value, void* pointer) {
      log.push_back(
          std::to_string(static_cast<int>(request)) + ':' +
          (pointer == nullptr ? std::to_string(value) : literal(static_cast<mxArray*>(pointer))));
    };
  }

  void set(const std::string& property, OwnedArray value) {
    properties[property] = answering(std::move(value));
  }
  void set(const std::string& property, double value) { set(property, host::make_array(value)); }
  std::vector<std::string> run(MethodCode method) {
    // Clearing first leaves just the entries of this one call, whatever ran before it.
    log.clear();
    block.call(method);
    return log;
  }

  // The callbacks in rig use log and properties, so these two are declared before it and destroyed
  // after it. The references below are bound from rig and must follow it.
  std::vector<std::string> log;
  host::Functions properties;
  Rig rig{"tovenrik"};
  host::Block& block = rig.model.add_block(5);
  HostBlock& record = block.record;
};

TEST_F(BlockSetup, InASimulationWorkWidthsWriteOnlyTheFixedValues) {
  record.flags = 0x4101;
  record.options = 0x1;
  record.inputs[0].options = 0x4;
  EXPECT_THAT(run(MethodCode::set_work_widths), IsEmpty());
  // Existing bits survive: 0x400 is added to 0x4101 here, and 0x20000000 to the options below.
  EXPECT_EQ(record.flags, 0x4501U);
  EXPECT_EQ(record.options, 0x20000001U);
  EXPECT_EQ(record.inputs[0].options, 0x4U);
  EXPECT_EQ(record.checksum, sfunction_checksum);
  // The wrapper sets this entry before the method runs, so null shows that the method took it away
  // again.
  EXPECT_EQ(record.derivatives, nullptr);
}

TEST_F(BlockSetup, AnInlinableChartPassesEveryAnswerOnInCodeGenerationAndExternalMode) {
  set("chart_inlinable", 2);
  set("RTWCG", 3);
  set(gateway, 6);
  set("expressionable_inputs", make_doubles(1, 2, {0, 1}));
  set("reusable_outputs", make_byte(1, mxClassID::logical));
  OwnedArray dworks = host::make_struct();
  host::set_field(dworks.get(), "chart", names("a", "b"));
  host::set_field(dworks.get(), "machine", names("c"));
  host::set_field(dworks.get(), "stackSize", host::make_array(64.0));
  set("dworkInfo", std::move(dworks));

  rig.generate_code();
  for (const SimulationMode mode : {SimulationMode::code_generation, SimulationMode::external}) {
    rig.model.info.mode = mode;
    // Work widths overwrites these words, so each mode needs its starting values again.
    record.flags = 0x4001;
    record.inputs[0].options = 0x45;
    record.inputs[1].options = 0x4;
    record.outputs[1].options = 0;
    // The answers 2, 6 and 64 are passed on in requests 31, 98 and 203, while 3 for RTWCG leads to
    // the two requests 92 and 93. The two port queries make no request and show up in the port
    // options instead.
    EXPECT_THAT(run(MethodCode::set_work_widths),
                ElementsAre("chart_inlinable", "31:2", "RTWCG", "92:1", "93:1", gateway, "98:6",
                            "expressionable_inputs", "reusable_outputs", "dworkInfo", "203:64"));
    // From 0x4001 the bit 0x4000 is cleared, and 0x100 and 0x400 are set.
    EXPECT_EQ(record.flags, 0x0501U);
    // Both inputs lose 0x4 and gain 0x2, and the answers 0 and 1 decide 0x40. So 0x45 drops to 0x1
    // and becomes 0x3, while 0x4 drops to 0 and becomes 0x42.
    EXPECT_EQ(record.inputs[0].options, 0x3U);
    EXPECT_EQ(record.inputs[1].options, 0x42U);
    EXPECT_EQ(record.outputs[0].options, 0U);
    EXPECT_EQ(record.outputs[1].options, port_reusable);
    EXPECT_EQ(record.checksum, sfunction_checksum);
    // The chart's names come first and the machine's follow, in a single column.
    EXPECT_EQ(literal(record.dwork_names), R"(cell3x1{char1x1"a"; char1x1"b"; char1x1"c"})");

    block.call(MethodCode::start);
    block.call(MethodCode::terminate);
    EXPECT_EQ(record.dwork_names, nullptr);
  }
}

TEST_F(BlockSetup, AnEmptyAnswerAndAZeroMarkNoPort) {
  rig.generate_code();
  set("chart_inlinable", 1);
  set("expressionable_inputs", host::make_empty());
  set("reusable_outputs", 0);
  record.inputs[0].options = 0x40;
  block.call(MethodCode::set_work_widths);
  // An empty answer says nothing about a port, so the 0x40 set beforehand stays, while 0x2 is
  // added as usual.
  EXPECT_EQ(record.inputs[0].options, 0x42U);
  EXPECT_EQ(record.inputs[1].options, 0x2U);
  EXPECT_EQ(record.outputs[1].options, 0U);
}

TEST_F(BlockSetup, AChartThatIsNotInlinableLeavesItsPortsAloneAndNeedsNoServices) {
  rig.generate_code();
  // Without this entry a request could not be delivered, so the call below also proves that none
  // is needed.
  rig.model.info.host_service_call = nullptr;
  set("RTWCG", 2);
  record.flags = 0x100;
  record.inputs[1].options = 0x4;
  EXPECT_THAT(run(MethodCode::set_work_widths),
              ElementsAre("chart_inlinable", "RTWCG", "dworkInfo"));
  // The reverse of the inlinable case: 0x100 is cleared, and 0x4000 is set together with 0x400.
  EXPECT_EQ(record.flags, 0x4400U);
  EXPECT_EQ(record.inputs[1].options, 0x4U);

  // In normal mode terminate leaves the names in place, whereas the code-generation and external
  // modes above drop them.
  rig.model.info.mode = SimulationMode::normal;
  block.call(MethodCode::start);
  block.call(MethodCode::terminate);
  EXPECT_NE(record.dwork_names, nullptr);
}

TEST_F(BlockSetup, ABadAnswerStopsWorkWidthsBeforeTheFixedValues) {
  // Each pair spoils one query, with an empty array, a wrong type or element count, a number too
  // large for 32 bits, or a failure of the query itself.
  const std::vector<std::pair<std::string, host::Function>> cases{
      {"chart_inlinable", answering(host::make_empty())},
      {"RTWCG", answering(host::make_empty())},
      {gateway, answering(make_cell(host::make_array(1.0)))},
      {"expressionable_inputs", answering(host::make_array(1.0))},
      {"reusable_outputs", answering(make_doubles(1, 2, {1, 1}))},
      {"RTWCG", answering(host::make_array(1e10))},
      {"dworkInfo", answering(host::make_array(1.0))},
      {"dworkInfo", failing_with("%s")},
  };
  rig.generate_code();
  for (const auto& [property, answer] : cases) {
    properties.clear();
    set("chart_inlinable", 1);
    properties[property] = answer;
    EXPECT_THAT(outcome(block, MethodCode::set_work_widths),
                StartsWith("raised: Stateflow Internal Error: the query '" + property));
    // Untouched options, flags and checksum show that the fixed values are written after the last
    // query has succeeded.
    EXPECT_EQ(record.options, 0U);
    EXPECT_EQ(record.flags & 0x400, 0U);
    EXPECT_THAT(record.checksum, testing::Each(0U));
    // The wrapper's offer is still there, since the error came before the step that withdraws it.
    EXPECT_NE(record.derivatives, nullptr);
  }
  // The last case is still in place. Its text must arrive as it is, which would fail if it were
  // used as a format string.
  EXPECT_THAT(outcome(block, MethodCode::set_work_widths), EndsWith("failed: %s"));
}

TEST_F(BlockSetup, ProcessParametersReportsTheFlaggedOnesWithOrWithoutAnInstance) {
  // Bit 0x2 flags a parameter: 0x2 and 0x3 have it and 0xFD does not, which gives indices 0 and 2.
  // The fourth entry lies beyond the count of 3 and must not be reported.
  constexpr std::array<std::uint32_t, 4> attributes{0x2, 0xFD, 0x3, 0x2};
  record.dialog_parameter_attributes = attributes.data();
  record.dialog_parameter_count = 3;
  EXPECT_THAT(run(MethodCode::process_parameters), ElementsAre("33:0", "33:2"));
  rig.running_block(4);
  EXPECT_THAT(run(MethodCode::process_parameters), ElementsAre("33:0", "33:2"));
  block.call(MethodCode::start);
  EXPECT_THAT(run(MethodCode::process_parameters), ElementsAre("33:0", "33:2"));

  // A negative count is treated as no parameters.
  record.dialog_parameter_count = -1;
  EXPECT_THAT(run(MethodCode::process_parameters), IsEmpty());
  record.dialog_parameter_count = 3;
  rig.model.info.host_service_call = nullptr;
  EXPECT_THAT(run(MethodCode::process_parameters), IsEmpty());
}

TEST_F(BlockSetup, TheChartTypeIsWrittenAfterAnySymbolsAndOnlyInCodeGeneration) {
  std::ostringstream& file = rig.model.code_generation_file;
  // Writing needs a chart instance, which start creates.
  block.call(MethodCode::start);
  for (const SimulationMode mode : {SimulationMode::normal, SimulationMode::external}) {
    rig.model.info.mode = mode;
    EXPECT_THAT(run(MethodCode::write_rtw), IsEmpty());
    EXPECT_EQ(file.str(), "");
  }

  rig.generate_code();
  OwnedArray symbols = host::make_struct();
  // An empty list counts as no symbols, so neither a mapping nor request 83 is expected.
  host::set_field(symbols.get(), "functions", names());
  set("sfSymbols", host::copy_of(symbols.get()));
  EXPECT_THAT(run(MethodCode::write_rtw), ElementsAre("sfSymbols"));
  EXPECT_EQ(file.str(), chart_type);

  std::string mapping;
  for (const auto& [list, line] :
       {std::pair{"defines", "Define"}, std::pair{"functions", "Function"}}) {
    file.str("");
    host::set_field(symbols.get(), list, names("x"));
    set("sfSymbols", host::copy_of(symbols.get()));
    // The symbols gather over the two passes, and functions are written before defines, so the
    // newer line goes in front.
    mapping.insert(0, std::string{line} + " \"x\"\n");
    EXPECT_THAT(run(MethodCode::write_rtw), ElementsAre("sfSymbols", "83:" + literal(symbols)));
    EXPECT_EQ(file.str(), "SymbolMapping {\n" + mapping + "}\n" + chart_type);
  }

  // With this bit set every write to the stream fails, which must end in a status and not in a
  // raised error.
  file.setstate(std::ios::badbit);
  set("sfSymbols", nullptr);
  EXPECT_EQ(outcome(block, MethodCode::write_rtw),
            "status: Could not write to the code-generation file.");
}

TEST_F(BlockSetup, AMethodThatSetsAStatusAndThenRaisesLeavesNoStatus) {
  rig.generate_code();
  block.call(MethodCode::start);
  OwnedArray symbols = host::make_struct();
  host::set_field(symbols.get(), "functions", names("x"));
  set("sfSymbols", std::move(symbols));
  rig.model.info.write_rtw_line = [](HostBlock& writer, const char* /*line*/) -> std::int32_t {
    // The first call returns 0, which counts as a failed write and sets the status. The next call
    // finds that status and raises.
    if (writer.root->error_status[0] != '\0') {
      throw std::runtime_error("the second write");
    }
    return 0;
  };

  EXPECT_EQ(outcome(block, MethodCode::write_rtw), "raised: the second write");
  // A status left over from the failed method would show up here.
  EXPECT_EQ(outcome(block, MethodCode::outputs), "ok");
}

}  // namespace
