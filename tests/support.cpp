/*
 * Implements what the tests share: building arrays, running blocks, turning results and errors
 * into text, and playing the host's debugger. Debugger registers itself as the sfdebug function,
 * so each report passes through hear, which stores it as a line and may run a breakpoint action.
 * main adds a listener that compares the count of live allocations before and after each test.
 */
#include "tests/support.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/host/text.h"

namespace {

class LeakCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    before_ = mex::live_allocations();
  }
  // Runs once the test's locals are gone, so arrays they owned are already released.
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    EXPECT_EQ(mex::live_allocations(), before_) << "The test left arrays alive.";
  }

  std::size_t before_ = 0;
};

std::string joined(std::size_t count, const char* separator, auto text_at) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text.append(i == 0 ? "" : separator).append(text_at(i));
  }
  return text;
}

std::string printed(const mxArray* array) {
  std::ostringstream out;
  host::print_array(out, array);
  std::string line = out.str();
  // Drops the last character that print_array wrote, so the text can stand inside a longer
  // literal; the output must not be empty.
  line.pop_back();
  return line;
}

}  // namespace

host::Block& Rig::running_block(std::uint32_t chart) {
  host::Block& block = model.add_block(chart);
  block.call(MethodCode::start);
  block.call(MethodCode::initialize_conditions);
  return block;
}

void Rig::generate_code() {
  model.info.mode = SimulationMode::code_generation;
  model.info.codegen_sub_mode = 1;
}

std::string Rig::ask(const std::vector<host::Word>& words) const {
  OwnedArray answer;
  const std::string result = outcome([&] { answer = plugin.command(words); });
  return result == "ok" ? literal(answer) : result;
}

double step(host::Block& block, double u1, double u2) {
  block.u1 = u1;
  block.u2 = u2;
  block.call(MethodCode::outputs);
  return block.y;
}

// BlockError is caught first, so it gets "status: " even if it is a runtime_error too. Exceptions
// of other types pass through to the caller.
std::string outcome(const std::function<void()>& action) {
  try {
    action();
    return "ok";
  } catch (const host::BlockError& error) {
    return std::string{"status: "} + error.what();
  } catch (const std::runtime_error& error) {
    return std::string{"raised: "} + error.what();
  }
}

std::string outcome(host::Block& block, MethodCode method, const mxArray* state) {
  return outcome([&] { block.call(method, state); });
}

// Class and size are written without a gap: uint81x1[0] is a 1x1 uint8 holding 0. Cells and
// structs call literal again for their contents, with "; " between elements and a space between
// fields.
std::string literal(const mxArray* array) {
  if (array == nullptr) {
    return "null";
  }
  const std::size_t count = mxGetNumberOfElements(array);
  const auto element = [&](std::size_t index) {
    if (mxGetClassID(array) == mxClassID::cell) {
      return literal(mxGetCell_700(array, index));
    }
    return joined(mxGetNumberOfFields(array), " ", [&](std::size_t field) {
      const std::string name = mxGetFieldNameByNumber(array, field);
      return name + '=' + literal(mxGetField(array, index, name.c_str()));
    });
  };

  std::ostringstream out;
  out << (mxIsComplex(array) ? "complex " : "") << mxGetClassName(array) << mxGetM(array) << 'x'
      << mxGetN(array);
  if (mxIsChar(array)) {
    out << printed(array);
  } else if (mxHoldsData(array)) {
    out << '[' << (count == 0 ? "" : printed(array)) << ']';
  } else {
    out << '{' << joined(count, "; ", element) << '}';
  }
  return out.str();
}

std::string literal(const OwnedArray& array) { return literal(array.get()); }

// Values fill the array column by column, as MATLAB stores it, and must not outnumber rows times
// columns.
OwnedArray make_doubles(std::size_t rows, std::size_t columns,
                        std::initializer_list<double> values) {
  OwnedArray array{mxCreateDoubleMatrix_730(rows, columns, mxComplexity::real)};
  std::ranges::copy(values, mxGetPr(array.get()));
  return array;
}

// Writes a single byte, so class_id must be a class with one-byte elements, such as uint8 or
// logical.
OwnedArray make_byte(std::uint8_t value, mxClassID class_id) {
  OwnedArray array{mxCreateDataMatrix(1, 1, class_id, mxComplexity::real)};
  *static_cast<std::uint8_t*>(mxGetData(array.get())) = value;
  return array;
}

host::Function answering(OwnedArray value) {
  // A std::function must be copyable, which a sole owner is not, so the array moves into a
  // shared_ptr. Answering with copies lets the same function serve repeated calls.
  return [kept = std::shared_ptr<mxArray>{std::move(value)}](const host::FunctionCall& call) {
    call.answer(kept ? host::copy_of(kept.get()) : nullptr);
  };
}

host::Function failing_with(const std::string& text) {
  return [text](const host::FunctionCall& /*call*/) { throw std::runtime_error(text); };
}

Debugger::Debugger(host::Plugin& plugin) : plugin_(plugin) {
  // Registered before attaching, so that a report sent during the attach already finds it.
  plugin_.functions["sfdebug"] = [this](const host::FunctionCall& call) { hear(call.arguments); };
  plugin_.command({"sf_debug_api", "attach"});
}

// Detaches while the handler still exists, then erases it because it holds a pointer to this
// object. The plug-in must outlive the Debugger.
Debugger::~Debugger() {
  plugin_.command({"sf_debug_api", "detach"});
  plugin_.functions.erase("sfdebug");
}

void Debugger::break_at(const std::string& start, std::function<void()> action) {
  breakpoints_[start] = std::move(action);
}

void Debugger::fail_at(const std::string& start) {
  break_at(start, [start] { throw std::runtime_error("quit at " + start); });
}

std::string Debugger::show(const char* part, double machine, double chart, double instance) const {
  const OwnedArray shown = plugin_.command({"sf_debug_api", "show", machine, chart, instance});
  return shown ? literal(host::field_of(shown.get(), part)) : "unknown";
}

void Debugger::hear(Arguments report) {
  const std::string line =
      joined(report.size(), " ", [&](std::size_t i) { return word_for(report[i]); });
  // Stored before a breakpoint runs, so the report is kept even if the action throws.
  reports_.push_back(line);
  const auto hit = std::ranges::find_if(
      breakpoints_, [&](const auto& breakpoint) { return line.starts_with(breakpoint.first); });
  if (hit != breakpoints_.end()) {
    // The entry leaves the map before its action runs, so a breakpoint fires once and reports
    // caused by the action cannot trigger it again. If several starts match, the first in the
    // map's order is taken.
    breakpoints_.extract(hit).mapped()();
  }
}

// Addresses change between runs, so "@" and a decimal address become a known name or a bare "@".
// With the default entry, "@0" gives "none".
std::string Debugger::word_for(const mxArray* argument) const {
  std::string word = mxIsChar(argument) ? host::text_of(argument) : printed(argument);
  if (!word.starts_with('@')) {
    return word;
  }
  for (const auto& [address, name] : addresses) {
    if (word.substr(1) == std::to_string(reinterpret_cast<std::uintptr_t>(address))) {
      return name;
    }
  }
  return "@";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership. End events go to listeners in reverse order, so this one
  // can still fail the test before the default printer reports its result.
  testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
  return RUN_ALL_TESTS();
}
