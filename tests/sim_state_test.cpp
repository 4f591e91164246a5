/*
 * Tests how a chart block saves its state and takes it back. get_sim_state passes the raw state, a
 * cell of y and is_active, through the host function stored under to_high and returns the answer;
 * set_sim_state sends a saved state through to_raw and writes the elements of that answer back.
 * Most tests replace these or other host functions to see what is passed or to feed in broken
 * answers, then check y and the block's record.
 */
#include "chart/record.h"
#include "tests/support.h"

namespace {

const std::string to_high = "sfprivate chart_simctx_raw2high";
const std::string to_raw = "sfprivate chart_simctx_high2raw";

// Follows both pointers unchecked, so the block must already have its registration and instance.
ChartRecord& record_of(const host::Block& block) { return *block.record.user_data->instance; }

// Only the activity name differs between charts. The fixed length 21 holds because each model in
// all_charts has eight letters and a one-digit number: "is_active_c4_halvarek" is 10 + 2 + 1 + 8
// characters.
std::string state_info(const std::string& activity) {
  return "struct1x1{chartChecksum=double1x4[374086082 3216526778 1005521010 2629280462] "
         "varInfo=struct1x2{type=double1x1[1] srcId=double1x1[5] name=char1x1\"y\" "
         "auxInfo=double0x0[]; type=double1x1[8] srcId=double1x1[0] name=char1x21\"" +
         activity + "\" auxInfo=double0x0[]}}";
}

TEST(SimState, EachChartHandsTheHostItsRawStateAndItsDescription) {
  for (const KnownChart& chart : all_charts) {
    const std::string info =
        state_info("is_active_c" + std::to_string(chart.number) + '_' + chart.model);
    Rig rig{chart.model};
    host::Block& block = rig.running_block(chart.number);
    // The inputs give y = 2^3 = 8, which the raw state below must contain.
    step(block, 3, 2);
    std::vector<std::string> sent;
    rig.plugin.functions[to_high] =
        rig.plugin.functions[to_raw] = [&](const host::FunctionCall& call) {
          // Starting afresh on each call leaves only the arguments of the latest conversion in
          // sent.
          sent.clear();
          for (const mxArray* argument : call.arguments.subspan(1)) {
            sent.push_back(literal(argument));
          }
          call.answer(make_cell(host::make_array(2.5), make_byte(1)));
        };
    std::string handed_on;
    rig.model.on_request = [&](ServiceRequest request, std::int32_t, void* pointer) {
      handed_on =
          std::to_string(static_cast<int>(request)) + literal(static_cast<mxArray*>(pointer));
    };

    const std::string answer = "cell2x1{double1x1[2.5]; uint81x1[1]}";
    EXPECT_EQ(literal(block.call(MethodCode::get_sim_state)), answer);
    EXPECT_THAT(sent, ElementsAre("double1x1[1]", "cell2x1{double1x1[8]; uint81x1[0]}", info));
    EXPECT_EQ(handed_on, "152" + answer);

    // The restore works without a service callback, and 2.5 can only come from the replaced
    // function, as the block computed 8.
    rig.model.info.host_service_call = nullptr;
    block.call(MethodCode::set_sim_state, host::make_array("kept").get());
    EXPECT_THAT(sent, ElementsAre("double1x1[0]", "char1x4\"kept\"", info));
    EXPECT_EQ(block.y, 2.5);
  }
}

TEST(SimState, RestoresInAnotherRunAfterThePlugInWasUnloaded) {
  // Declared outside the inner scope so that the saved array outlives the first Rig and its
  // plug-in.
  OwnedArray state;
  {
    Rig rig;
    host::Block& block = rig.running_block();
    // 3 to the power -1 has no short decimal form, so the exact comparison after the restore would
    // reveal lost digits.
    step(block, -1, 3);
    record_of(block).is_active = 200;
    state = block.call(MethodCode::get_sim_state);
  }
  const std::string saved = literal(state);

  Rig rig;
  host::Block& block = rig.running_block();
  Debugger debugger{rig.plugin};
  block.call(MethodCode::set_sim_state, state.get());
  EXPECT_EQ(block.y, 1.0 / 3);
  EXPECT_EQ(record_of(block).is_active, 200);
  EXPECT_THAT(debugger.take(), IsEmpty());
  EXPECT_EQ(literal(state), saved);
  EXPECT_EQ(literal(block.call(MethodCode::get_sim_state)), saved);

  block.call(MethodCode::initialize_conditions);
  EXPECT_EQ(record_of(block).is_active, 0);
  EXPECT_EQ(record_of(block).state_restored, 1);

  // Comes last because it alters the state in place: with another checksum the conversion to raw
  // refuses it.
  host::set_field(state.get(), "chartChecksum", make_doubles(1, 4, {1, 2, 3, 4}));
  EXPECT_THAT(outcome(block, MethodCode::set_sim_state, state.get()), HasSubstr("high2raw"));
}

OwnedArray make_object(const char* class_name) {
  OwnedArray object = host::make_struct();
  host::set_field(object.get(), "value", host::make_array(1.5));
  mex::mark_object(object.get(), class_name);
  return object;
}

/// A 1×2 single, so that each later check would refuse it too.
OwnedArray make_singles(mxComplexity complexity, bool sparse) {
  OwnedArray array{mxCreateDataMatrix(1, 2, mxClassID::float32, complexity)};
  if (sparse) {
    mex::mark_sparse(array.get());
  }
  return array;
}

TEST(SimState, ARefusedElementStopsTheRestoreThere) {
  Rig rig;
  // Restores the given raw state into a new block. y and is_active start at 7 and 9, so finding
  // those values afterwards shows that the element was not written. state_restored becomes 1 even
  // when an element is refused.
  const auto expect = [&](OwnedArray raw, const std::string& error, double y, int is_active = 9) {
    // raw is moved from further down, so its text has to be taken here.
    SCOPED_TRACE(literal(raw));
    host::Block& block = rig.running_block();
    block.y = 7;
    record_of(block).is_active = 9;
    rig.plugin.functions[to_raw] = answering(std::move(raw));
    // The state passed in does not matter, since the replaced to_raw function ignores its
    // arguments.
    EXPECT_EQ(outcome(block, MethodCode::set_sim_state, host::make_empty().get()),
              error.empty() ? "ok" : "raised: " + error);
    EXPECT_EQ(block.y, y);
    EXPECT_EQ(record_of(block).is_active, is_active);
    EXPECT_EQ(record_of(block).state_restored, 1);
  };
  const auto with_y = [](OwnedArray y) { return make_cell(std::move(y), make_byte(1)); };
  const auto with_flag = [](OwnedArray flag) {
    return make_cell(host::make_array(3.0), std::move(flag));
  };
  const std::string missing =
      "Stateflow Internal Error: assertion failed: there is an array to convert.";
  const std::string not_numeric = "MATLAB expression 'y' is not numeric.\n";
  const std::string size = "Size mismatch for MATLAB expression 'y'. Expected = 1x1 Actual = ";
  const std::string flag_class = "Class of MATLAB expression 'is_active_c4_halvarek' is ";

  expect(with_y(make_object("embedded.fi")), "", 1.5, 1);
  expect(host::make_array(3.0), missing, 7);
  expect(with_y(nullptr), missing, 7);
  expect(with_y(make_cell()), not_numeric, 7);
  expect(with_y(host::make_struct()), not_numeric, 7);
  expect(with_y(make_object("other.fi")), not_numeric, 7);
  // This case and the next three fix the order of the checks: sparse, complex, class, size. A
  // complex sparse 1x2 single breaks all four rules and gets the sparse message; taking away one
  // fault at a time brings out the next message.
  expect(with_y(make_singles(mxComplexity::complex, true)),
         "'y': Sparse matrices are not supported.\n", 7);
  expect(with_y(make_singles(mxComplexity::complex, false)),
         "Assignment of complex data y to noncomplex data.", 7);
  expect(with_y(make_singles(mxComplexity::real, false)),
         "Class of MATLAB expression 'y' is single; expected double.", 7);
  expect(with_y(make_doubles(1, 2, {1, 2})), size + "1x2\n", 7);
  expect(with_y(host::make_empty()), size + "0x0\n", 7);

  // y is written before is_active is converted, so a refused flag leaves the new 3 in y while
  // is_active keeps its 9.
  expect(make_cell(host::make_array(3.0)), missing, 3);
  expect(with_flag(host::make_array(1.0)), flag_class + "double; expected uint8.", 3);
  expect(with_flag(make_byte(1, mxClassID::logical)), flag_class + "logical; expected uint8.", 3);
  expect(with_flag(host::make_array("1")), flag_class + "char; expected uint8.", 3);
}

TEST(SimState, AFailureOfTheHostBecomesTheChartsOwnErrorAndRestoresNothing) {
  Rig rig;
  host::Block& block = rig.running_block();
  const OwnedArray state = block.call(MethodCode::get_sim_state);
  block.y = 7;
  const auto expect = [&](const std::string& get, const std::string& set) {
    const std::string start = "raised: Stateflow Internal Error: \nError calling ";
    EXPECT_EQ(outcome(block, MethodCode::get_sim_state), start + get + ".\n");
    EXPECT_EQ(outcome(block, MethodCode::set_sim_state, state.get()), start + set + ".\n");
    EXPECT_EQ(block.y, 7);
    // Unlike a refused element, a failed host call leaves state_restored at 0.
    EXPECT_EQ(record_of(block).state_restored, 0);
  };

  for (const host::Function& function : {failing_with("no"), answering(nullptr)}) {
    rig.plugin.functions[to_high] = rig.plugin.functions[to_raw] = function;
    expect("'chart_simctx_raw2high'", "'chart_simctx_high2raw'");
  }
  // The converters replaced above still answer with nothing here. That the error names mxDecode
  // instead shows that decoding comes before either conversion.
  for (const host::Function& function :
       {failing_with("no"), answering(nullptr), answering(make_doubles(1, 2, {1, 2})),
        answering(host::make_struct())}) {
    rig.plugin.functions["sf mxDecode"] = function;
    expect("'mxDecode' for encoded struct array", "'mxDecode' for encoded struct array");
  }
}

TEST(SimState, NeedsTheOutputBufferAndTheHostsFlagBits) {
  Rig rig;
  host::Block& block = rig.running_block();
  const OwnedArray state = block.call(MethodCode::get_sim_state);
  block.record.outputs[1].signal = nullptr;
  const std::string error = "raised: Block 'halvarek/chart4' has no signal buffer for 'y'.";
  EXPECT_EQ(outcome(block, MethodCode::get_sim_state), error);
  EXPECT_EQ(outcome(block, MethodCode::set_sim_state, state.get()), error);

  // The buffer for y is still missing in this loop, so a null state and "ok" show that the flag
  // bits are tested before the buffer.
  for (const std::uint32_t bits : {0U, 1U, 7U, 11U}) {
    block.record.flags = bits << 19;
    EXPECT_EQ(block.call(MethodCode::get_sim_state), nullptr);
    EXPECT_EQ(outcome(block, MethodCode::set_sim_state, state.get()), "ok");
  }
}

}  // namespace
