// Times the built plug-in: a step against a bare pow, and a block's life in a small and a large
// model. It ends with the two ratios, and judges neither.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/host/model.h"
#include "platform/host/plugin.h"

namespace {

struct Pair {
  double u1;
  double u2;
};

/// Every eighth pair has a negative base, and so goes through the domain test.
std::vector<Pair> varied_pairs() {
  std::mt19937 random{1};
  std::uniform_real_distribution exponent{-8.0, 8.0};
  std::uniform_real_distribution base{0.01, 100.0};
  std::vector<Pair> pairs(4096);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair pair{exponent(random), base(random)};
    pairs[i] = i % 8 == 0 ? Pair{std::round(pair.u1), -pair.u2} : pair;
  }
  return pairs;
}

void time_pairs(benchmark::State& state, auto power) {
  const std::vector<Pair> pairs = varied_pairs();
  while (state.KeepRunningBatch(std::ssize(pairs))) {
    for (const Pair& pair : pairs) {
      benchmark::DoNotOptimize(power(pair));
    }
  }
}

void bare_pow(benchmark::State& state) {
  time_pairs(state, [](const Pair& pair) { return std::pow(pair.u2, pair.u1); });
}

void step(benchmark::State& state) {
  host::Plugin plugin{host::find_plugin("halvarek")};
  host::Model model{plugin, "halvarek"};
  host::Block& block = model.add_block(4);
  block.call(MethodCode::start);
  block.call(MethodCode::initialize_conditions);
  time_pairs(state, [&](const Pair& pair) {
    block.u1 = pair.u1;
    block.u2 = pair.u2;
    block.call(MethodCode::outputs);
    return block.y;
  });
}

/// The time is that of one block.
void life(benchmark::State& state) {
  host::Plugin plugin{host::find_plugin("halvarek")};
  host::Model model{plugin, "halvarek"};
  std::vector<host::Block*> blocks;
  for (std::int64_t i = 0; i < state.range(); ++i) {
    blocks.push_back(&model.add_block(i % 2 == 0 ? 4 : 7));
  }
  while (state.KeepRunningBatch(state.range())) {
    for (const MethodCode method :
         {MethodCode::start, MethodCode::outputs, MethodCode::terminate}) {
      for (host::Block* block : blocks) {
        block->call(method);
      }
    }
  }
}

BENCHMARK(bare_pow);
BENCHMARK(step);
BENCHMARK(life)->Arg(100)->Arg(10'000);

/// Shows the median of each benchmark, and keeps it.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.str()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  /// Prints nothing when a filter has left one of the two out.
  void print_ratio(const char* label, const std::string& above, const std::string& below) const {
    if (medians_.contains(above) && medians_.contains(below)) {
      std::printf("%s: %.2f\n", label, medians_.at(above) / medians_.at(below));
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Many short runs in a mixed order, so that a busy moment hits all benchmarks alike.
  std::vector<std::string> defaults{"--benchmark_repetitions=31", "--benchmark_min_time=0.05",
                                    "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> arguments{argv[0]};
  for (std::string& flag : defaults) {
    arguments.push_back(flag.data());
  }
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
    return 2;
  }

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.print_ratio("10000 blocks/100 blocks", "life/10000", "life/100");
  reporter.print_ratio("step/pow", "step", "bare_pow");
}
