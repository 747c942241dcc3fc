// Loads of the three configuration files, each against a bare parse of the
// same file by wxXmlDocument, the floor that no load can go below; and the
// growth of the switching load's time per switch from scale 10 to 100.
#include <benchmark/benchmark.h>

#include <string>

#include <wx/xml/xml.h>

#include "BenchSet.h"
#include "PairedTiming.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace {

// The parse as the loaders ask for it. The document is destroyed inside the
// call, as the loaders destroy theirs.
bool Parse(const wxString& path) {
  wxXmlDocument document;
  const bool parsed = document.Load(path, "UTF-8") && document.GetRoot();
  benchmark::DoNotOptimize(document.GetRoot());
  return parsed;
}

wxString Path(const std::string& path) {
  return wxString::FromUTF8(path.c_str());
}

// Each timed load also clears the model it built, as the floor destroys its
// document: both members start and end on an empty heap. A model left
// standing would make the floor's parse allocate around it, in a heap the
// load itself never sees, and slow the floor instead of the load.
void SwitchingLoad(benchmark::State& state) {
  const unsigned scale = static_cast<unsigned>(state.range(0));
  Configuration* config = Configuration::Get();
  const wxString path = Path(BenchSet::SwitchingPath(scale));
  if (!Parse(path) || !config->LoadConfiguration(scale) ||
      config->GetNumberOfNetworks() != BenchSet::Counts(scale).networks) {
    state.SkipWithError("the generated switching file does not load whole");
    return;
  }
  config->Clear();
  PairedTiming::RunPrimed(
      state,
      [&] {
        config->LoadConfiguration(scale);
        config->Clear();
      },
      [&] { Parse(path); });
  state.counters["switches"] =
      static_cast<double>(BenchSet::Counts(scale).switches);
  state.counters["MB"] = BenchSet::Megabytes(BenchSet::SwitchingPath(scale));
}

// Time per switch at scale 100 against scale 10, on the same number of
// switches: one load of scale 100 against ten of scale 10, alternating.
// "ratio" is then the growth of the time per switch. Each side ends by
// clearing its last model, so that every load replaces a model of its own
// scale (or none), not one the other side left.
void SwitchingLoadGrowth(benchmark::State& state) {
  Configuration* config = Configuration::Get();
  const unsigned large = BenchSet::kLarge;
  const unsigned small = large / 10;
  if (BenchSet::Counts(large).switches !=
          10 * BenchSet::Counts(small).switches ||
      !config->LoadConfiguration(large)) {
    state.SkipWithError("the generated sets do not scale by ten");
    return;
  }
  config->Clear();
  PairedTiming::RunPrimed(
      state,
      [&] {
        config->LoadConfiguration(large);
        config->Clear();
      },
      [&] {
        for (int i = 0; i < 10; ++i) config->LoadConfiguration(small);
        config->Clear();
      });
}

// The same for the bare parse: how the floor itself grows.
void SwitchingParseGrowth(benchmark::State& state) {
  const wxString large = Path(BenchSet::SwitchingPath(BenchSet::kLarge));
  const wxString small = Path(BenchSet::SwitchingPath(BenchSet::kLarge / 10));
  PairedTiming::RunPrimed(
      state, [&] { Parse(large); },
      [&] {
        for (int i = 0; i < 10; ++i) Parse(small);
      });
}

// The MCR load checks its sources and networks against the switching
// configuration, which stays loaded for both members. Each load clears what
// it built, as for the switching load.
void McrLoad(benchmark::State& state) {
  const unsigned scale = BenchSet::kLarge;
  McrConfiguration* mcr = McrConfiguration::Get();
  const wxString path = Path(BenchSet::McrPath(scale));
  if (!Configuration::Get()->LoadConfiguration(scale) ||
      !mcr->LoadConfiguration(scale) ||
      mcr->GetSourcePageBegin() == mcr->GetSourcePageEnd()) {
    state.SkipWithError("the generated MCR file does not load");
    return;
  }
  mcr->Clear();
  PairedTiming::RunPrimed(
      state,
      [&] {
        mcr->LoadConfiguration(scale);
        mcr->Clear();
      },
      [&] { Parse(path); });
  Configuration::Get()->Clear();
  state.counters["MB"] = BenchSet::Megabytes(BenchSet::McrPath(scale));
}

// The chains load adds to what is held; each load clears what it built, as
// for the two others.
void ChainsLoad(benchmark::State& state) {
  const unsigned scale = BenchSet::kLarge;
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  const wxString path = Path(BenchSet::ChainsPath(scale));
  chains->Clear();
  if (!chains->LoadConfiguration(scale) ||
      chains->GetRadioNetworksBegin() == chains->GetRadioNetworksEnd()) {
    state.SkipWithError("the generated chains file does not load");
    return;
  }
  chains->Clear();
  PairedTiming::RunPrimed(
      state,
      [&] {
        chains->LoadConfiguration(scale);
        chains->Clear();
      },
      [&] { Parse(path); });
  state.counters["MB"] = BenchSet::Megabytes(BenchSet::ChainsPath(scale));
}

const bool kRegistered = [] {
  for (unsigned scale : BenchSet::kScales) {
    benchmark::RegisterBenchmark("SwitchingLoad", SwitchingLoad)
        ->Arg(scale)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("SwitchingLoadGrowth", SwitchingLoadGrowth)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SwitchingParseGrowth", SwitchingParseGrowth)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("McrLoad", McrLoad)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ChainsLoad", ChainsLoad)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
