// kxtool diff of two scale-100 sets against loading one of them twice: what
// the comparison costs on top of the two loads it cannot do without.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "BenchSet.h"
#include "PairedTiming.h"
#include "cli/Tool.h"
#include "generator/ConfigGenerator.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace {

void Unload() {
  Configuration::Get()->Clear();
  McrConfiguration::Get()->Clear();
  TxChainConfiguration::Get()->Clear();
}

void LoadSet(unsigned number) {
  Configuration::Get()->LoadConfiguration(number);
  McrConfiguration::Get()->LoadConfiguration(number);
  TxChainConfiguration::Get()->Clear();
  TxChainConfiguration::Get()->LoadConfiguration(number);
}

// The second set is the first written again under another number: the two
// compare equal, so the diff walks both trees whole.
void DiffTwoSets(benchmark::State& state) {
  const unsigned scale = BenchSet::kLarge;
  const unsigned copy = scale + 1;
  if (!kxz::ConfigGenerator(scale).Write(BenchSet::Directory(), copy)) {
    state.SkipWithError("the second set cannot be written");
    return;
  }
  const wxString directory = wxString::FromUTF8(BenchSet::Directory().c_str());
  const std::vector<wxString> args = {"diff",
                                      directory,
                                      directory,
                                      "--old-number",
                                      wxString::Format("%u", scale),
                                      "--new-number",
                                      wxString::Format("%u", copy)};
  std::ostringstream out;
  std::ostringstream err;
  if (kxtool::Tool(out, err).Run(args) != 0) {
    state.SkipWithError("the two sets do not compare equal");
    return;
  }
  Unload();
  PairedTiming::RunPrimed(
      state,
      [&] {
        out.str("");
        kxtool::Tool(out, err).Run(args);
        Unload();
      },
      [&] {
        LoadSet(scale);
        LoadSet(scale);
        Unload();
      });
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("DiffTwoSets", DiffTwoSets)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
