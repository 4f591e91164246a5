// Runs a plug-in from the command line.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/model.h"
#include "platform/host/os.h"
#include "platform/host/plugin.h"
#include "platform/host/text.h"

namespace {

constexpr const char* help = R"(Usage: sfun_host MODEL simulate CHART
       sfun_host MODEL command WORD...
       sfun_host --help

Loads the plug-in MODEL_sfun that lies beside this program.

simulate  Takes one block of chart number CHART through its whole life. Reads one pair "u1 u2" a
          line from standard input (nan and inf too) and prints each y = u2^u1 on a line.
command   Sends one command line and prints its answer. A word that reads as a number goes as a
          double, any other as text.

Examples:
  echo 3 2 | sfun_host halvarek simulate 4
  sfun_host halvarek command sf_get_check_sum chart 4

Exit status: 0 on success; 1 for an error of the plug-in, or input or output that fails; 2 for
wrong usage, an unknown model or a malformed line.
)";

constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// A type of its own, so that `main` can tell status 2 from status 1. It is also a
// `std::exception`, so its handler must come first.
class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

void check_output() {
  if (!std::cout) {
    throw std::runtime_error("cannot write to standard output");
  }
}

std::string at_line(std::uint64_t number, const std::string& text) {
  return "line " + std::to_string(number) + ": " + text;
}

std::uint32_t parse_chart_number(const std::string& word) {
  std::uint32_t number = 0;
  const char* const word_end = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), word_end, number);
  // The second test rejects "4x", where reading stops at the x. An empty word, a sign or
  // 4294967296, which is one too large, fails the first or the second.
  if (error != std::errc{} || end != word_end) {
    throw UsageError("'" + word + "' is no chart number");
  }
  return number;
}

std::filesystem::path plugin_file(const std::string& model) {
  std::filesystem::path file = host::find_plugin(model);
  if (file.empty()) {
    throw UsageError("unknown model '" + model + "': no plug-in for it lies beside this program");
  }
  return file;
}

// Returns false once no line is left. A last line without a newline still counts: `getline` then
// sets the end-of-file bit but not the fail bit.
bool read_line(std::string& line) {
  // Whoever feeds us line by line waits for the answers so far.
  if (std::cin.rdbuf()->in_avail() <= 0) {
    std::cout.flush();
  }
  // A stream stays failed, so this also catches earlier writes and stops the run once nobody reads
  // the answers.
  check_output();
  std::getline(std::cin, line);
  if (std::cin.bad()) {
    throw std::runtime_error("cannot read standard input");
  }
  return !std::cin.fail();
}

void step(host::Block& block, const std::string& line, std::uint64_t number) {
  std::string first;
  std::string second;
  std::string surplus;
  // Missing words stay empty, which `parse_number` rejects. "3 2" gives u1 = 3 and u2 = 2, while
  // "3 2 1" leaves "1" in `surplus` and is refused before the block's inputs change.
  std::istringstream{line} >> first >> second >> surplus;
  const auto u1 = host::parse_number(first);
  const auto u2 = host::parse_number(second);
  if (!u1 || !u2 || !surplus.empty()) {
    throw UsageError(at_line(number, "expected two numbers, u1 and u2"));
  }

  block.u1 = *u1;
  block.u2 = *u2;
  try {
    block.call(MethodCode::outputs);
  } catch (const std::runtime_error& error) {
    // Thrown anew to add the line number; it is no `UsageError`, so the exit status is 1.
    throw std::runtime_error(at_line(number, error.what()));
  }
  std::cout << host::format_number(block.y) << '\n';
}

void simulate(const std::string& model_name, std::uint32_t chart_number) {
  // Declared before the model and so destroyed after it: a block that is still running when an
  // error ends the simulation can terminate while its plug-in is loaded.
  host::Plugin plugin{plugin_file(model_name)};
  host::Model model{plugin, model_name};
  host::Block& block = model.add_block(chart_number);

  for (const MethodCode method :
       {MethodCode::set_work_widths, MethodCode::start, MethodCode::process_parameters,
        MethodCode::initialize_conditions, MethodCode::enable}) {
    block.call(method);
  }
  std::string line;
  for (std::uint64_t number = 1; read_line(line); ++number) {
    step(block, line, number);
    model.time += 1.0;
  }
  block.call(MethodCode::disable);
  // Terminated here rather than left to the destructor, which would swallow the error.
  block.call(MethodCode::terminate);
}

void send_command(const std::string& model_name, std::span<const std::string> texts) {
  std::vector<host::Word> words;
  for (const std::string& text : texts) {
    // "chart" goes as text and "4" as a double; "inf" and "nan" also go as doubles, since
    // `parse_number` accepts them.
    if (const auto number = host::parse_number(text)) {
      words.emplace_back(*number);
    } else {
      words.emplace_back(text);
    }
  }
  const host::Plugin plugin{plugin_file(model_name)};
  // A null answer prints nothing, and the program still exits with 0.
  if (const OwnedArray answer = plugin.command(words)) {
    host::print_array(std::cout, answer.get());
  }
}

void run(std::span<const std::string> arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << help;
  } else if (arguments.size() == 3 && arguments[1] == "simulate") {
    simulate(arguments[0], parse_chart_number(arguments[2]));
  } else if (arguments.size() >= 3 && arguments[1] == "command") {
    send_command(arguments[0], arguments.subspan(2));
  } else {
    throw UsageError("expected MODEL simulate CHART or MODEL command WORD...; see --help");
  }
}

int report(const std::exception& error, int status) {
  std::cerr << "sfun_host: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  host::survive_closed_pipes();
  // Must precede any input or output. It lets `cin` keep a buffer of its own, which `read_line`
  // asks for waiting input.
  std::ios::sync_with_stdio(false);
  // Untied, so that reading a line does not flush the output each time; `read_line` flushes only
  // when no input is waiting.
  std::cin.tie(nullptr);
  try {
    run(std::vector<std::string>(argv + 1, argv + argc));
    // Flushed before the check, as a failed write may show only when the buffer is emptied.
    std::cout.flush();
    check_output();
    return 0;
  } catch (const UsageError& error) {
    return report(error, exit_usage);
  } catch (const std::exception& error) {
    return report(error, exit_failure);
  }
}
