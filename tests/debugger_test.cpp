/*
 * Drives blocks through their methods while a debugger listens, and compares the texts of the
 * reports it hears. A Debugger hears what happens after it is attached, so blocks are often
 * started and stepped first to keep their reports out. Taking the reports empties the list. A
 * breakpoint runs test code in the middle of a report, and a failure set on a report ends the
 * method around it with an error. Charts are numbered from 0 in the order in which they first
 * register with the machine.
 */
#include "tests/support.h"

namespace {

const std::string closed_scope = "struct1x1{}";

/// Runs six empty cycles, so that the next machine is number 7.
void spend_machine_numbers(Rig& rig) {
  for (int cycle = 0; cycle < 6; ++cycle) {
    // The block has already been started by `running_block`, so this terminate ends the cycle, and
    // the next start gets the next machine number.
    rig.running_block().call(MethodCode::terminate);
  }
}

// `y` is text because it shows as nan until the step has calculated it.
std::string scope_with(int u1, int u2, const std::string& y) {
  return "struct1x1{nargin=double1x1[2] nargout=double1x1[1] u1=double1x1[" + std::to_string(u1) +
         "] u2=double1x1[" + std::to_string(u2) + "] y=double1x1[" + y + "]}";
}

TEST(Debugger, HearsTheWholeRegistrationOfANewChartAndLessOfALaterInstance) {
  Rig rig;
  spend_machine_numbers(rig);
  // Chart 7 registers the machine and takes chart number 0 before the debugger listens, so chart 4
  // becomes number 1 in the reports below.
  rig.running_block(7);
  Debugger debugger{rig.plugin};

  for (const std::string instance : {"0", "1", "2"}) {
    host::Block& block = rig.model.add_block(4);
    // Addresses differ between runs, so the pointers of this block get fixed names before the
    // start reports them.
    debugger.addresses.insert(
        {{&block.u1, "&u1"}, {&block.u2, "&u2"}, {&block.y, "&y"}, {&block.record, "block"}});
    block.call(MethodCode::start);

    const std::string triple = " 7 1 " + instance + ' ';
    // The flag marks a report that is sent for the first instance of a chart and not again.
    // Instance 0 brings all 22 reports, instances 1 and 2 the 13 that are not marked.
    const std::vector<std::pair<bool, std::string>> once_and_report{
        {false, "dbg_register_chart_instance 7 4 1 1 3 0 0 0 0 0 @ @ halvarek/chart4 block"},
        {true, "dbg_chart_option_word 7 1 1"},
        {true, "dbg_set_chart_event_counts 7 1 0 0 0"},
        {true, "dbg_set_data_props 7 1 0 1 1 0 u1"},
        {true, "dbg_set_data_props 7 1 1 2 0 1 y"},
        {true, "dbg_set_data_props 7 1 2 1 1 0 u2"},
        {true, "dbg_chart_info_pair 7 1 0 0 2"},
        {true, "dbg_chart_child_count 7 1 0"},
        {true, "dbg_chart_info_word 7 1 0"},
        {false, "cov_init_chart" + triple + "0 0 0 0"},
        {false, "cov_init_state" + triple + "0 0 0 0 0 0 0 0"},
        {false, "cov_init_transition" + triple + "0 0 0 0 0 0"},
        {false, "cov_init_eml" + triple + "0 1 0 0 0 0 0 0 0"},
        {false, "cov_init_eml_function" + triple + "0 0 eML_blk_kernel 0 -1 42"},
        {false, "dbg_set_trans_cov_sizes" + triple + "0 0 0 1 0"},
        {true, "dbg_set_trans_cov_maps 7 1 0 0 0 0 0 0 0 1 0 0 0 0 0"},
        {false, "dbg_set_data_compiled_props" + triple + "0 0 0 0 0 0 0 1 0 0 @"},
        {false, "dbg_set_data_compiled_props" + triple + "1 0 0 0 0 0 0 1 0 0 @"},
        {false, "dbg_set_data_compiled_props" + triple + "2 0 0 0 0 0 0 1 0 0 @"},
        {false, "dbg_set_data_address" + triple + "0 &u1 none"},
        {false, "dbg_set_data_address" + triple + "1 &y none"},
        {false, "dbg_set_data_address" + triple + "2 &u2 none"},
    };
    std::vector<std::string> expected;
    for (const auto& [once, report] : once_and_report) {
      if (!once || instance == "0") {
        expected.push_back(report);
      }
    }
    EXPECT_THAT(debugger.take(), ElementsAreArray(expected));

    block.call(MethodCode::initialize_conditions);
    EXPECT_THAT(debugger.take(), ElementsAre("dbg_reset_instance_animation 7 1 " + instance));
  }
}

TEST(Debugger, HearsEveryReportOfAStepInOrder) {
  Rig rig;
  spend_machine_numbers(rig);
  // Chart 7 takes number 0, and the two blocks of chart 4 are instances 0 and 1 of number 1, so
  // the next block reports as 7 1 2.
  for (const std::uint32_t chart : {7U, 4U, 4U}) {
    rig.running_block(chart);
  }
  host::Block& block = rig.running_block(4);
  // Leaves 5 in the output, since 5 to the power 1 is 5. The next step reports that old value as
  // data item 1 before it calculates 2 to the power 3.
  step(block, 1, 5);
  rig.model.time = 0.25;
  Debugger debugger{rig.plugin};

  EXPECT_EQ(step(block, 3, 2), 8);
  EXPECT_THAT(debugger.take(), ElementsAreArray({
                                   "dbg_chart_event 7 1 2 1 1 0 0 -1 0 0 0.25 1",
                                   "dbg_data_value 7 1 2 0 3",
                                   "dbg_data_value 7 1 2 1 5",
                                   "dbg_data_value 7 1 2 2 2",
                                   "dbg_chart_event 7 1 2 1 1 3 0 -1 0 0 0.25 1",
                                   "dbg_scope_push 0 5 5 nargin nargout u1 u2 y @",
                                   "dbg_scope_add @ @ 0",
                                   "dbg_scope_add @ @ 1",
                                   "dbg_scope_add @ @ 2",
                                   "dbg_scope_add @ @ 3",
                                   "dbg_scope_add @ @ 4",
                                   "cov_eml_point 7 1 2 0 0 0 0",
                                   "dbg_eml_line 7 1 2 0 -1 4 0.25 0",
                                   "dbg_eml_line 7 1 2 0 -1 -4 0.25 0",
                                   "dbg_scope_pop",
                                   "dbg_chart_event 7 1 2 1 1 999 0 -1 0 0 0.25 1",
                                   "dbg_check_state_consistency 7 1 2",
                               }));
}

TEST(Debugger, HearsEachChartUnderItsOwnIdentity) {
  for (const KnownChart& chart : all_charts) {
    const std::string model = chart.model;
    Rig rig{model};
    Debugger debugger{rig.plugin};
    step(rig.running_block(chart.number), 1, 1);

    const std::vector<std::string> reports = debugger.take();
    ASSERT_GT(reports.size(), 4U);
    EXPECT_THAT(std::vector(reports.begin(), reports.begin() + 4),
                ElementsAre("dbg_register_machine " + model + " sfun 0 " +
                                (model == "quellbar" ? "1" : "2") + " 0 0 0",
                            "dbg_set_machine_event_counts 1 0 0", "dbg_set_machine_data_count 1 0",
                            StartsWith("dbg_register_chart_instance 1 " +
                                       std::to_string(chart.number) + ' ')));
    for (const std::string tag : {"0 ", "3 ", "999 "}) {
      EXPECT_THAT(reports, Contains("dbg_chart_event 1 0 0 1 1 " + tag +
                                    std::to_string(chart.position) + " -1 0 0 0 1"));
    }
  }
}

TEST(Debugger, ShowsTheDataAndTheScopeOfAHeldStep) {
  Rig rig;
  step(rig.running_block(), 1, 99);
  host::Block& block = rig.running_block();
  block.y = 5;
  Debugger debugger{rig.plugin};
  std::vector<std::string> shown;
  const auto show_scope = [&] { shown.push_back(debugger.show("scope")); };
  debugger.break_at("dbg_scope_push", show_scope);
  debugger.break_at("dbg_eml_line 1 0 1 0 -1 4", show_scope);
  debugger.break_at("dbg_eml_line 1 0 1 0 -1 -4", [&] {
    show_scope();
    shown.push_back(debugger.show("data", 1, 0, 1));
  });

  step(block, 3, 2);
  show_scope();
  // The data still shows the old 5 while the scope shows 8, because the output is written after
  // the report of line -4.
  EXPECT_THAT(shown, ElementsAre(closed_scope, scope_with(3, 2, "nan"), scope_with(3, 2, "8"),
                                 "struct1x1{u1=double1x1[3] y=double1x1[5] u2=double1x1[2]}",
                                 closed_scope));
  EXPECT_THAT(debugger.show("data", 1, 0, 0), HasSubstr("y=double1x1[99]"));
  // One number is wrong in each query: there is no machine 2, no chart 1 and no instance 2.
  EXPECT_EQ(debugger.show("data", 2, 0, 0), "unknown");
  EXPECT_EQ(debugger.show("data", 1, 1, 0), "unknown");
  EXPECT_EQ(debugger.show("data", 1, 0, 2), "unknown");
}

TEST(Debugger, AFailedReportStopsTheStepAndLeavesNoScopeOpen) {
  Rig rig;
  host::Block& block = rig.running_block();
  Debugger debugger{rig.plugin};
  for (const std::string report : {"dbg_chart_event", "dbg_scope_push", "dbg_scope_add",
                                   "dbg_eml_line 1 0 0 0 -1 -4", "dbg_scope_pop"}) {
    // Put back for each pass: a step that wrote its output would leave 8.
    block.y = 5;
    debugger.fail_at(report);
    EXPECT_EQ(outcome([&] { step(block, 3, 2); }), "status: quit at " + report);
    EXPECT_EQ(block.y, 5);
    EXPECT_EQ(debugger.show("scope"), closed_scope) << report;
  }
}

TEST(Debugger, TheDomainErrorClosesTheScopeAndIsNotReplacedByALaterError) {
  Rig rig;
  host::Block& block = rig.running_block();
  Debugger debugger{rig.plugin};
  // The pop comes while the domain error is on its way out, so this second error must give way to
  // the first.
  debugger.fail_at("dbg_scope_pop");

  // -1 to the power 0.5 has no real value.
  EXPECT_EQ(outcome([&] { step(block, 0.5, -1); }), "status: " + domain_error);
  const std::vector<std::string> reports = debugger.take();
  ASSERT_GT(reports.size(), 2U);
  EXPECT_THAT(std::vector(reports.end() - 2, reports.end()),
              ElementsAre("dbg_eml_line 1 0 0 0 -1 4 0 0", "dbg_scope_pop"));
  EXPECT_EQ(debugger.show("scope"), closed_scope);
}

TEST(Debugger, ACallFromABreakpointHasItsOwnGuardOrNoneAndItsOwnScope) {
  Rig rig;
  host::Block& held = rig.running_block(4);
  host::Block& other = rig.running_block(7);
  Debugger debugger{rig.plugin};
  std::vector<std::string> seen;
  // Chart 7 registered second and is chart 1, while the held chart 4 is chart 0, so the two
  // prefixes tell their steps apart.
  debugger.break_at("dbg_eml_line 1 1", [&] { seen.push_back(debugger.show("scope")); });
  debugger.break_at("dbg_eml_line 1 0", [&] {
    // The percent sign must come back as it was sent, not be taken for a format, and the raised
    // error must not end the held step.
    seen.push_back(rig.ask({"sf_debug_api", "%s"}));
    step(other, 4, 5);
    seen.push_back(outcome([&] { step(other, 0.5, -1); }));
    seen.push_back(debugger.show("scope"));
  });
  debugger.fail_at("dbg_check_state_consistency 1 0");

  EXPECT_EQ(outcome([&] { step(held, 3, 2); }), "status: quit at dbg_check_state_consistency 1 0");
  // The output is written before the consistency report, so the failure there does not take the 8
  // back.
  EXPECT_EQ(held.y, 8);
  EXPECT_THAT(seen, ElementsAre("raised: Stateflow Internal Error: unknown debugger command '%s'.",
                                scope_with(4, 5, "nan"), "status: " + domain_error,
                                scope_with(3, 2, "nan")));
}

TEST(Debugger, AHeldStepCannotBeTerminatedAndOutlivesItsMachine) {
  Rig rig;
  host::Block& held = rig.running_block(4);
  host::Block& other = rig.running_block(7);
  Debugger debugger{rig.plugin};
  std::vector<std::string> seen;
  // A breakpoint goes off once: the step adds five names, yet `seen` gets one pair.
  debugger.break_at("dbg_scope_add", [&] {
    seen.push_back(outcome(held, MethodCode::terminate));
    // Ends the cycle for all blocks, and the start after it opens machine 2 while the held step
    // still belongs to machine 1.
    other.call(MethodCode::terminate);
    other.call(MethodCode::start);
    seen.push_back(debugger.show("scope", 2));
  });

  EXPECT_EQ(step(held, 3, 2), 8);
  EXPECT_THAT(seen, ElementsAre(EndsWith("inside one of its own methods."), closed_scope));
}

TEST(Debugger, TheRootsFlagAloneKeepsAChartFromRegistering) {
  Rig rig;
  Debugger debugger{rig.plugin};
  // A copy, so that the flags seen through the block's record and through the root's can differ.
  HostModelInfo own = rig.model.info;
  host::Block& block = rig.model.add_block(4);
  block.record.model = &own;

  rig.model.info.flags = 0x8000;
  block.call(MethodCode::start);
  EXPECT_THAT(debugger.take(), ElementsAre(StartsWith("dbg_register_machine"), testing::_,
                                           testing::_, "dbg_reset_instance_animation 1 0 0"));
  EXPECT_EQ(step(block, 3, 2), 8);
  EXPECT_EQ(debugger.show("data"), "unknown");
  block.call(MethodCode::terminate);

  // Now the block's own record has the flag and the root's has not, and the chart registers, in
  // machine 2.
  std::swap(rig.model.info.flags, own.flags);
  block.call(MethodCode::start);
  EXPECT_THAT(debugger.show("data", 2), HasSubstr("y=double1x1[8]"));
  block.call(MethodCode::terminate);
}

TEST(Debugger, HearsNothingButTheEndWhileTheHostGeneratesCode) {
  Rig rig;
  rig.model.info.mode = SimulationMode::code_generation;
  Debugger debugger{rig.plugin};
  for (const std::int32_t sub_mode : {0, 1, 2, 3, 4, 5}) {
    rig.model.info.codegen_sub_mode = sub_mode;
    rig.running_block().call(MethodCode::terminate);
    // Sub-modes 1, 3 and 4 keep the start silent, yet the terminate still reports the end of the
    // machine.
    EXPECT_EQ(debugger.take() == std::vector<std::string>{"dbg_terminate_machine"},
              sub_mode == 1 || sub_mode == 3 || sub_mode == 4)
        << sub_mode;
  }

  rig.model.info.mode = SimulationMode::external;
  rig.running_block();
  const std::vector<std::string> reports = debugger.take();
  EXPECT_THAT(reports, Contains(StartsWith("dbg_register_machine")));
  EXPECT_THAT(reports, Contains(StartsWith("dbg_register_chart_instance")));
}

}  // namespace
