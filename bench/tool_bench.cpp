// kxtool check and show against the library's own three loads of the same
// set and a walk of the models, each a program started afresh: CPU time and
// peak memory of the whole process, ratios taken in interleaved rounds.
// Registered as benchmarks (KxtoolCheck/10, KxtoolShow/100, ...) so that
// --benchmark_filter selects them as it selects every other pair.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSet.h"
#include "MemoryProbe.h"
#include "PairedTiming.h"

#ifdef KXZ_KXTOOL

namespace {

// Counters: "library" and "floor", the medians of the rounds' CPU seconds of
// kxtool and of the library's loads; "ratio", the median of the rounds'
// ratios; "library_kb", "floor_kb" and "memory_ratio" the same for the peak
// memory.
void ToolPair(benchmark::State& state, const char* command) {
  const unsigned scale = static_cast<unsigned>(state.range(0));
  // A scale-10 process runs for a quarter of a second, of which starting
  // the program is a large and noisy part: it gets more rounds.
  const int rounds = scale == BenchSet::kLarge ? 5 : 11;
  const std::vector<std::string> tool = {
      KXZ_KXTOOL, command, BenchSet::Directory(), "-n", std::to_string(scale)};
  const std::vector<std::string> library = MemoryProbe::ProbeCommand(
      MemoryProbe::MODELS, BenchSet::Directory(), scale);
  std::vector<double> times, memories, toolSeconds, librarySeconds, toolKb,
      libraryKb;
  for (auto _ : state) {
    MemoryProbe::Result t, l;
    for (int round = 0; round < rounds; ++round) {
      PairedTiming::InTurn(
          round, [&] { t = MemoryProbe::Run(tool); },
          [&] { l = MemoryProbe::Run(library); });
      if (!t.ok || !l.ok) {
        state.SkipWithError(!t.ok ? "kxtool failed" : "the loads failed");
        return;
      }
      times.push_back(t.seconds / l.seconds);
      memories.push_back(static_cast<double>(t.peakKb) / l.peakKb);
      toolSeconds.push_back(t.seconds);
      librarySeconds.push_back(l.seconds);
      toolKb.push_back(static_cast<double>(t.peakKb));
      libraryKb.push_back(static_cast<double>(l.peakKb));
    }
  }
  state.counters["library"] = PairedTiming::Median(&toolSeconds);
  state.counters["floor"] = PairedTiming::Median(&librarySeconds);
  state.counters["ratio"] = PairedTiming::Median(&times);
  state.counters["library_kb"] = PairedTiming::Median(&toolKb);
  state.counters["floor_kb"] = PairedTiming::Median(&libraryKb);
  state.counters["memory_ratio"] = PairedTiming::Median(&memories);
}

const bool kRegistered = [] {
  const struct {
    const char* name;
    const char* command;
  } pairs[] = {{"KxtoolCheck", "check"}, {"KxtoolShow", "show"}};
  for (const auto& pair : pairs) {
    const char* command = pair.command;
    benchmark::RegisterBenchmark(
        pair.name,
        [command](benchmark::State& state) { ToolPair(state, command); })
        ->Arg(BenchSet::kLarge / 10)
        ->Arg(BenchSet::kLarge)
        // The rounds are the repetitions, interleaved inside one run.
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace

#endif  // KXZ_KXTOOL
