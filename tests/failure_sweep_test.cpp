// Fails the first allocation of a road, then the second, and so on until the road gets through;
// then likewise its calls by name.

#include <memory>
#include <ostream>
#include <stdexcept>

#include "tests/support.h"

namespace {

struct Road {
  const char* name;
  /// Runs with nothing failing, and returns the part that is swept.
  std::function<void()> (*prepare)(Rig& rig, host::Block& block);
  // How often the road calls a host function by name, which is how many failures the second sweep
  // must count.
  std::size_t calls_by_name = 0;
  /// How the `outcome` of a failure begins.
  const char* failure = "raised: ";
  /// The road's `outcome` when nothing fails.
  std::string good = "ok";
};

std::function<void()> calling(host::Block& block, MethodCode method) {
  return [&block, method] { block.call(method); };
}

std::function<void()> sending(Rig& rig, const std::vector<host::Word>& words) {
  // Built while nothing is failing, so the allocations of the arguments are not swept. Copies of
  // the action share one line, which lives until the last of them is dropped.
  return [&rig, line = std::make_shared<host::CommandLine>(words)] {
    rig.plugin.send(line->arguments, 1);
  };
}

const std::vector<Road> roads{
    {"start", [](Rig&, host::Block& block) { return calling(block, MethodCode::start); }, 2,
     "status: "},
    {"domain_error",
     [](Rig&, host::Block& block) {
       block.call(MethodCode::start);
       block.u1 = 0.5;
       block.u2 = -1;
       return calling(block, MethodCode::outputs);
     },
     1, "status: ", "status: " + domain_error},
    {"get_state",
     [](Rig&, host::Block& block) {
       block.call(MethodCode::start);
       return calling(block, MethodCode::get_sim_state);
     },
     2},
    {"set_state",
     [](Rig&, host::Block& block) -> std::function<void()> {
       block.call(MethodCode::start);
       // The state is taken while preparing, so that the sweep covers putting it back and not
       // getting it.
       return [&block, state = std::shared_ptr<mxArray>{block.call(MethodCode::get_sim_state)}] {
         block.call(MethodCode::set_sim_state, state.get());
       };
     },
     2},
    {"work_widths",
     [](Rig& rig, host::Block& block) {
       rig.generate_code();
       block.call(MethodCode::start);
       return calling(block, MethodCode::set_work_widths);
     },
     8},
    {"code_generation_record",
     [](Rig& rig, host::Block& block) {
       rig.generate_code();
       block.call(MethodCode::start);
       return calling(block, MethodCode::write_rtw);
     },
     1},
    {"checksum",
     [](Rig& rig, host::Block&) {
       return sending(rig, {"sf_get_check_sum", "chart", 4.0});
     }},
    {"autoinheritance",
     [](Rig& rig, host::Block&) {
       return sending(rig, {"get_autoinheritance_info", 4.0});
     }},
    {"resolved_functions",
     [](Rig& rig, host::Block&) {
       return sending(rig, {"get_eml_resolved_functions_info", "halvarek", 4.0});
     }},
    {"show",
     [](Rig& rig, host::Block& block) {
       block.call(MethodCode::start);
       // Each cycle has a new machine number; the debugger tells which.
       double machine = 1;
       while (!rig.plugin.command({"sf_debug_api", "show", machine, 0.0, 0.0})) {
         ++machine;
       }
       return sending(rig, {"sf_debug_api", "show", machine, 0.0, 0.0});
     }},
};

class FailureSweep : public testing::TestWithParam<Road> {
 protected:
  FailureSweep() {
    OwnedArray lists = host::make_struct();
    for (const char* list : {"chart", "functions"}) {
      host::set_field(lists.get(), list, make_cell(host::make_array("name")));
    }
    host::Functions& functions = rig.plugin.functions;
    functions["rtw_query chart_inlinable"] = answering(host::make_array(1.0));
    functions["rtw_query dworkInfo"] = functions["rtw_query sfSymbols"] =
        answering(std::move(lists));

    for (auto& [name, function] : functions) {
      // Wraps the functions present at this point, so the answers above must be set before this
      // loop. With a count of 2 the first call passes and the second throws; the count is then 0,
      // which lets the following calls through.
      function = [this, real = function](const host::FunctionCall& call) {
        if (calls_until_failure != 0 && --calls_until_failure == 0) {
          throw std::runtime_error("swept");
        }
        real(call);
      };
    }
  }

  /// `arm` sets the count until the failure and returns what was left of the last one.
  /// Returns the number of failures.
  std::size_t sweep(const std::function<std::size_t(std::size_t)>& arm) {
    const Road& road = GetParam();
    // Taken before the road is prepared, as each pass must come back to this number.
    const std::size_t alive = mex::live_allocations();
    // A failed expectation ends the loop, which might otherwise never reach a pass without a
    // failure.
    for (std::size_t nth = 1; !HasFailure(); ++nth) {
      SCOPED_TRACE(nth);
      std::function<void()> action = road.prepare(rig, block);
      arm(nth);
      const std::string result = outcome(action);
      // Disarms, and a rest of 0 means that the failure took place. A road with two calls leaves 1
      // when the third should fail, and the sweep returns 2.
      const bool failed = arm(0) == 0;
      // Frees the arrays that the action holds, which would otherwise count as lost.
      action = nullptr;
      block.call(MethodCode::terminate);
      EXPECT_EQ(mex::live_allocations(), alive);
      // A failure that still ends in the good outcome would have been swallowed.
      EXPECT_EQ(result != road.good, failed) << result;
      if (!failed) {
        return nth - 1;
      }
      EXPECT_THAT(result, StartsWith(road.failure));
      expect_good_run();
    }
    // Reached when an expectation has failed.
    return 0;
  }

  void expect_good_run() {
    EXPECT_EQ(outcome(GetParam().prepare(rig, block)), GetParam().good);
    block.call(MethodCode::terminate);
    block.call(MethodCode::start);
    // Cleared so that the 8 must come from this step.
    block.y = 0;
    EXPECT_EQ(step(block, 3, 2), 8);
    block.call(MethodCode::terminate);
  }

  // 0 means that no failure is due. Declared before the rig, so that it outlives the functions
  // that count it down.
  std::size_t calls_until_failure = 0;
  Rig rig;
  host::Block& block = rig.model.add_block(4);
};

TEST_P(FailureSweep, EachFailureIsAnErrorThatLosesNothing) {
  EXPECT_GT(sweep(mex::fail_allocation), 0U);
  // The exchange arms the new count and gives back what was left, as `sweep` asks of `arm`.
  EXPECT_EQ(sweep([this](std::size_t nth) { return std::exchange(calls_until_failure, nth); }),
            GetParam().calls_by_name);
}

// GoogleTest uses this to print a road by its name in messages instead of as bytes.
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

INSTANTIATE_TEST_SUITE_P(Roads, FailureSweep, testing::ValuesIn(roads));

}  // namespace
