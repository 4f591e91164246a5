/*
 * Follows blocks from routing through start, steps and terminate, and plug-ins from loading to
 * unloading. The host's answers name the machine and the chart for a block, and a start then gives
 * the block its own record. The first start of a cycle registers the machine and locks the
 * plug-in; the first terminate undoes that for all blocks, though the others can still step and
 * terminate. The machine number counts the cycles since loading, and some tests read it from the
 * debugger's reports.
 */
#include <bit>
#include <deque>
#include <filesystem>

#include "chart/record.h"
#include "tests/support.h"

namespace {

// The key is the function's name followed by its first argument.
const std::string chart_query = "sfprivate get_machine_and_chart_file_number";
const std::string specialization_query = "sfprivate get_sfun_block_specialization";

std::string not_present(const std::string& name) {
  return "The chart name " + name +
         " is not present in the compiled state machine. Cannot continue simulation.";
}

void route_to(Rig& rig, const std::string& machine, double chart) {
  rig.plugin.functions[chart_query] = [=](const host::FunctionCall& call) {
    call.answer(host::make_array(machine), 0);
    call.answer(host::make_array(chart), 1);
  };
}

/// Runs an operation of the layer as if the plug-in had called it.
void as_plugin(const host::Plugin& plugin, void (*operation)()) {
  // mexLock and mexUnlock act on the plug-in of the current call, so a call is opened around the
  // operation.
  const mex::Connection connection{plugin.entry(), nullptr};
  const mex::Call call{connection};
  operation();
}

TEST(Routing, TakesOnlyTheModelsOwnNameAndCharts) {
  struct Case {
    std::string machine;
    double chart;
    bool taken;
  };
  // The number is cut to a whole one: 5.9 is chart 5 and taken, 3.999 is 3 and refused. The two
  // values that lie 2 to the power 32 away from 4 must not wrap round to it.
  const std::vector<Case> cases{
      {"tovenrik", 4, true},
      {"tovenrik", 5.9, true},
      {"tovenrik", 7, false},
      {"tovenrik", 3.999, false},
      {"tovenrik", -4, false},
      {"tovenrik", 0x1p32 + 4, false},
      {"tovenrik", -0x1p32 + 4, false},
      {"tovenrik", 1e300, false},
      {"tovenrik", not_a_number, false},
      {"tovenrik", -infinity, false},
      {"Tovenrik", 4, false},
      {"tovenrik ", 4, false},
      {"halvarek", 4, false},
      {"", 4, false},
      {"tovenrik" + std::string(2000, 'x'), 4, false},
  };
  Rig rig{"tovenrik"};
  for (const auto& [machine, chart, taken] : cases) {
    SCOPED_TRACE(testing::Message() << machine << ' ' << chart);
    route_to(rig, machine, chart);
    host::Block& block = rig.model.add_block(4);
    const std::string message = not_present("chart4");
    EXPECT_EQ(outcome(block, MethodCode::set_work_widths), taken ? "ok" : "raised: " + message);
    EXPECT_EQ(outcome(block, MethodCode::process_parameters), taken ? "ok" : "raised: " + message);
    EXPECT_EQ(outcome(block, MethodCode::start), taken ? "ok" : "status: " + message);
    EXPECT_EQ(block.record.user_data != nullptr, taken);
  }
}

TEST(Routing, NamesAnUnknownChartByTheTailOfItsPath) {
  const std::string tail(899, 'x');
  // Everything up to the first slash is dropped. A rest of 899 characters stays whole; a longer
  // one is given as three dots and its last 900 characters.
  const std::vector<std::pair<std::string, std::string>> paths{
      {"m/sub/chart", "sub/chart"},  {"no slash", ""},
      {"m/%s%n%s", "%s%n%s"},        {"m/" + tail, tail},
      {"m/a" + tail, "...a" + tail}, {"m/" + std::string(50'000, 'b') + 'a' + tail, "...a" + tail},
  };
  Rig rig;
  host::Block& block = rig.model.add_block(5);
  for (const auto& [path, name] : paths) {
    block.record.path = path.c_str();
    EXPECT_EQ(outcome(block, MethodCode::start), "status: " + not_present(name));
  }
}

TEST(Routing, AsksAboutTheBlocksHandleAndNeedsEveryAnswer) {
  Rig rig;
  // Takes the first handle, so that the block asked about has handle 2.
  rig.model.add_block(7);
  host::Block& block = rig.model.add_block(4);
  std::vector<std::string> asked;
  for (const std::string& query : {chart_query, specialization_query}) {
    host::Function& function = rig.plugin.functions[query];
    const host::Function standard = function;
    function = failing_with("the host says no");
    EXPECT_EQ(outcome(block, MethodCode::start), "status: the host says no");
    function = answering(nullptr);
    EXPECT_THAT(outcome(block, MethodCode::start), EndsWith("gave no answer."));
    // The specialization is asked for first, and while that failed the chart was not asked for, so
    // the list stays empty until the call after the loop.
    function = [&asked, standard](const host::FunctionCall& call) {
      asked.push_back(host::text_of(call.argument(0)) + ' ' + literal(call.argument(1)));
      standard(call);
    };
  }
  block.call(MethodCode::set_work_widths);
  EXPECT_THAT(asked, ElementsAre("get_sfun_block_specialization double1x1[2]",
                                 "get_machine_and_chart_file_number double1x1[2]"));

  rig.plugin.functions[specialization_query] = answering(host::make_empty());
  EXPECT_EQ(outcome(block, MethodCode::set_work_widths), "ok");
  rig.plugin.functions[chart_query] = answering(host::make_array("halvarek"));
  EXPECT_THAT(outcome(block, MethodCode::set_work_widths), EndsWith("gave no answer."));
}

TEST(Lifecycle, StartGivesEachBlockARecordOfItsOwn) {
  Rig rig;
  const host::Block& earlier = rig.running_block();
  host::Block& block = rig.model.add_block(4);
  block.call(MethodCode::start);

  const ChartRegistration& chart = *block.record.user_data;
  EXPECT_NE(&chart, earlier.record.user_data);
  EXPECT_EQ(&chart.instance->registration, &chart);
  EXPECT_EQ(chart.instance->block, &block.record);
  EXPECT_EQ(chart.is_embedded_matlab, 1);
  EXPECT_THAT(chart.reserved_words, testing::Each(0U));
  std::string filled;
  // The cast compiles only if the slots fill exactly 18 pointer-sized places; an x marks a slot
  // that is set.
  for (const std::uintptr_t slot : std::bit_cast<std::array<std::uintptr_t, 18>>(chart.slots)) {
    filled += slot != 0 ? 'x' : '-';
  }
  EXPECT_EQ(filled, "x----xxxxxxx---xxx");

  EXPECT_EQ(chart.initialized, 0);
  block.call(MethodCode::initialize_conditions);
  EXPECT_EQ(chart.initialized, 1);
}

TEST(Lifecycle, AMethodThatNeedsTheInstanceFailsWithoutOne) {
  using enum MethodCode;
  const std::string message =
      "Block 'halvarek/chart4' has no chart instance: it has not started, or has been terminated.";
  const OwnedArray state = host::make_struct();
  Rig rig;
  host::Block& terminated = rig.running_block();
  for (const MethodCode method : {derivatives, zero_crossings, ext_mode_exec, MethodCode{101}}) {
    EXPECT_EQ(outcome(terminated, method), "ok");
  }
  terminated.call(terminate);
  host::Block& failed = rig.model.add_block(4);
  // The host names another machine, so the start fails before the block has a record.
  route_to(rig, "another", 4);
  EXPECT_THROW(failed.call(start), host::BlockError);
  EXPECT_FALSE(rig.plugin.is_locked());

  for (host::Block* block : {&terminated, &failed}) {
    // The outputs method puts its error in the status; the methods in the loop below raise theirs.
    EXPECT_EQ(outcome(*block, outputs), "status: " + message);
    for (const MethodCode method : {initialize_conditions, derivatives, zero_crossings, write_rtw,
                                    ext_mode_exec, enable, disable, get_sim_state, set_sim_state}) {
      EXPECT_EQ(outcome(*block, method, state.get()), "raised: " + message);
    }
    // Terminate needs no instance and passes even after a start that failed.
    EXPECT_EQ(outcome(*block, terminate), "ok");
  }
  EXPECT_THAT(outcome(failed, MethodCode{146}), StartsWith("raised: Stateflow Internal Error:"));
}

TEST(Lifecycle, TheFirstStartAndTheFirstTerminateOfEachCycleActForAllBlocks) {
  Rig rig;
  Debugger debugger{rig.plugin};
  host::Block& first = rig.model.add_block(4);
  host::Block& second = rig.model.add_block(7);
  first.call(MethodCode::terminate);
  EXPECT_THAT(debugger.take(), IsEmpty());

  for (const int machine : {1, 2}) {
    first.call(MethodCode::start);
    second.call(MethodCode::start);
    const std::vector<std::string> reports = debugger.take();
    EXPECT_THAT(reports, Contains(StartsWith("dbg_register_machine")).Times(1));
    EXPECT_THAT(reports, Contains("dbg_chart_info_word " + std::to_string(machine) + " 1 0"));
    EXPECT_TRUE(rig.plugin.is_locked());

    first.call(MethodCode::terminate);
    EXPECT_THAT(debugger.take(), ElementsAre("dbg_terminate_machine"));
    EXPECT_EQ(debugger.show("data", machine, 1, 0), "unknown");
    EXPECT_FALSE(rig.plugin.is_locked());
    EXPECT_EQ(first.record.user_data, nullptr);
    // The machine is gone but this block's instance is not: 3 to the power 1 is 3, and in the
    // second cycle 3 to the power 2 is 9.
    EXPECT_EQ(step(second, machine, 3), machine == 1 ? 3 : 9);

    debugger.take();
    second.call(MethodCode::terminate);
    EXPECT_THAT(debugger.take(), IsEmpty());
  }
}

TEST(Lifecycle, AFailedStartUpIsNotRepeatedAndIsStillShutDown) {
  Rig rig;
  Debugger debugger{rig.plugin};
  debugger.fail_at("dbg_register_machine");
  host::Block& first = rig.model.add_block(4);
  EXPECT_EQ(outcome(first, MethodCode::start), "status: quit at dbg_register_machine");
  EXPECT_EQ(first.record.user_data, nullptr);

  debugger.take();
  // This start does not register the machine again, so the chart goes on under machine number 0.
  EXPECT_EQ(step(rig.running_block(7), 3, 2), 8);
  const std::vector<std::string> reports = debugger.take();
  EXPECT_THAT(reports.at(0), StartsWith("dbg_register_chart_instance 0 7"));
  // The machine number and the current event still have their load values.
  EXPECT_THAT(reports, Contains("dbg_chart_event 0 0 0 1 1 0 1 0 0 0 0 1"));

  // This block has no record, yet its terminate ends the cycle that its failed start opened.
  first.call(MethodCode::terminate);
  EXPECT_THAT(debugger.take(), ElementsAre("dbg_terminate_machine"));
}

TEST(Lifecycle, NoBlockStartsOrTerminatesInsideAStartOrTerminateOfItsPlugIn) {
  using enum MethodCode;
  for (const auto& [method, report] :
       {std::pair{start, "dbg_register_machine"}, std::pair{terminate, "dbg_terminate_machine"}}) {
    SCOPED_TRACE(report);
    Rig rig;
    // Two rigs of the same plug-in share its state, so blocks of both are refused together.
    Rig same_file;
    Rig other_file{"quellbar"};
    Debugger debugger{rig.plugin};
    same_file.plugin.functions["sfdebug"] = answering(nullptr);
    Debugger other_debugger{other_file.plugin};
    host::Block& held = rig.model.add_block(4);
    host::Block& idle = rig.model.add_block(7);
    // Left for its model to terminate: the sanitizers see the leak if a refusal undoes that.
    host::Block& running = same_file.running_block(7);
    // The running block has opened a cycle. For a held start that cycle must end first, or no
    // machine would be registered; for a held terminate the block must have started.
    held.call(method == start ? terminate : start);

    std::vector<std::string> seen;
    const auto try_both = [&] {
      seen.push_back(outcome(idle, start));
      seen.push_back(outcome(running, terminate));
    };
    // Goes off inside the other plug-in's start, itself inside the held report. The refusal must
    // hold there too, which gives the first two of the four entries.
    other_debugger.break_at("dbg_register_machine", try_both);
    debugger.break_at(report, [&] {
      other_file.running_block(7).call(terminate);
      try_both();
      EXPECT_THAT(outcome(held, terminate), EndsWith("inside one of its own methods."));
      EXPECT_EQ(step(running, 3, 2), 8);
      EXPECT_THAT(rig.ask({"sf_get_check_sum"}), StartsWith("double1x4"));
      // Makes the held method fail. The refusal must be lifted all the same, as the idle block's
      // start shows at the end.
      throw std::runtime_error("quit");
    });

    EXPECT_EQ(outcome(held, method), method == start ? "status: quit" : "raised: quit");
    EXPECT_THAT(seen, ElementsAreArray(std::vector<std::string>(
                          4,
                          "raised: A block cannot start or terminate while another block of its "
                          "plug-in is starting or terminating.")));
    EXPECT_EQ(idle.record.user_data, nullptr);
    EXPECT_EQ(outcome(idle, start), "ok");
  }
}

TEST(Loading, FourPlugInsSideBySideShareNothing) {
  // A deque does not move its elements as it grows at the end, so the block pointers stay good.
  std::deque<Rig> rigs;
  std::vector<host::Block*> blocks;
  for (const char* model : {"halvarek", "miroslet", "tovenrik", "quellbar"}) {
    blocks.push_back(&rigs.emplace_back(model).running_block(blocks.size() == 3 ? 7 : 4));
    // The output becomes the plug-in's place to the power 1, so the four hold 1 to 4 and a mix-up
    // would show.
    step(*blocks.back(), 1, static_cast<double>(blocks.size()));
  }
  for (std::size_t ended = 0; ended < rigs.size(); ++ended) {
    blocks[ended]->call(MethodCode::terminate);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
      EXPECT_EQ(rigs[i].plugin.is_locked(), i > ended);
      EXPECT_THAT(rigs[i].ask({"sf_debug_api", "show", 1.0, 0.0, 0.0}),
                  HasSubstr(i > ended ? "y=double1x1[" + std::to_string(i + 1) + ']' : "null"));
    }
  }
}

TEST(Loading, APlugInStartsAfreshUnlessALockKeptItLoaded) {
  // Returns the machine's number, which counts the cycles since the plug-in was loaded.
  const auto load_and_run = [](bool leave_locked) {
    Rig rig;
    Debugger debugger{rig.plugin};
    rig.running_block().call(MethodCode::terminate);
    if (leave_locked) {
      as_plugin(rig.plugin, mexLock);
    }
    return debugger.take().at(2);
  };
  // The rig goes away at the end of each call, and the plug-in is unloaded unless locked. The
  // second call leaves a lock, so the third counts on to 2; its terminate releases the lock, and
  // the fourth starts again at 1.
  EXPECT_EQ(load_and_run(false), "dbg_set_machine_data_count 1 0");
  EXPECT_EQ(load_and_run(true), "dbg_set_machine_data_count 1 0");
  EXPECT_EQ(load_and_run(false), "dbg_set_machine_data_count 2 0");
  EXPECT_EQ(load_and_run(false), "dbg_set_machine_data_count 1 0");
}

TEST(Loading, StartsTakeOneLockAndBothRoadsReleaseAll) {
  Rig rig;
  host::Block& block = rig.running_block();
  rig.running_block();
  // One unlock is enough after two starts, so the second start took no lock of its own.
  as_plugin(rig.plugin, mexUnlock);
  EXPECT_FALSE(rig.plugin.is_locked());

  const auto lock_twice = [&] {
    // Leaves two locks, so that releasing one would not do.
    for (const auto operation : {mexLock, mexLock, mexLock, mexUnlock}) {
      as_plugin(rig.plugin, operation);
    }
    EXPECT_TRUE(rig.plugin.is_locked());
  };
  lock_twice();
  rig.plugin.command({"sf_mex_unlock"});
  EXPECT_FALSE(rig.plugin.is_locked());
  lock_twice();
  block.call(MethodCode::terminate);
  EXPECT_FALSE(rig.plugin.is_locked());
}

TEST(Loading, RefusesWhatIsNoPlugIn) {
  const std::filesystem::path folder = host::find_plugin("halvarek").parent_path();
  EXPECT_THAT(outcome([&] { host::Plugin{folder / "absent"}; }), HasSubstr("absent"));
  // A library that loads but lacks the entry point.
  EXPECT_THAT(outcome([&] { host::Plugin{folder / SFUN_MEX_FILE}; }),
              EndsWith("does not export _mexFunction"));
}

}  // namespace
