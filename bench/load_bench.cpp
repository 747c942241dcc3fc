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

// The three loads. Each timed load also clears the model it built, as the
// floor destroys its document: both members start and end on an empty heap.
// A model left standing would make the floor's parse allocate around it, in
// a heap the load itself never sees, and slow the floor instead of the load.
// The MCR load checks its sources and networks against the switching
// configuration, which stays loaded for both members.
enum File { SWITCHING, MCR, CHAINS };

std::string FilePath(File file, unsigned scale) {
  return file == SWITCHING ? BenchSet::SwitchingPath(scale)
         : file == MCR     ? BenchSet::McrPath(scale)
                           : BenchSet::ChainsPath(scale);
}

// Loads the file and says whether it loaded whole.
bool Load(File file, unsigned scale) {
  switch (file) {
    case SWITCHING:
      return Configuration::Get()->LoadConfiguration(scale) &&
             Configuration::Get()->GetNumberOfNetworks() ==
                 BenchSet::Counts(scale).networks;
    case MCR:
      return McrConfiguration::Get()->LoadConfiguration(scale) &&
             McrConfiguration::Get()->GetSourcePageBegin() !=
                 McrConfiguration::Get()->GetSourcePageEnd();
    case CHAINS:
      return TxChainConfiguration::Get()->LoadConfiguration(scale) &&
             TxChainConfiguration::Get()->GetRadioNetworksBegin() !=
                 TxChainConfiguration::Get()->GetRadioNetworksEnd();
  }
  return false;
}

void Clear(File file) {
  switch (file) {
    case SWITCHING: Configuration::Get()->Clear(); break;
    case MCR: McrConfiguration::Get()->Clear(); break;
    case CHAINS: TxChainConfiguration::Get()->Clear(); break;
  }
}

// Load and Clear against parse and free, warm (each call just after one of
// its own kind, PairedTiming::RunPrimed) or fresh (each alone on a trimmed
// heap, PairedTiming::RunFresh).
void LoadAgainstParse(benchmark::State& state, File file, bool fresh) {
  const unsigned scale = static_cast<unsigned>(state.range(0));
  const wxString path = Path(FilePath(file, scale));
  Configuration::Get()->Clear();
  if (file == MCR && !Load(SWITCHING, scale)) {
    state.SkipWithError("the generated switching file does not load whole");
    return;
  }
  if (!Parse(path) || !Load(file, scale)) {
    state.SkipWithError("the generated file does not load whole");
    Configuration::Get()->Clear();
    return;
  }
  Clear(file);
  const auto load = [&] {
    Load(file, scale);
    Clear(file);
  };
  const auto parse = [&] { Parse(path); };
  if (fresh) {
    PairedTiming::RunFresh(state, load, parse);
  } else {
    PairedTiming::RunPrimed(state, load, parse);
  }
  Configuration::Get()->Clear();
  state.counters["MB"] = BenchSet::Megabytes(FilePath(file, scale));
  if (file == SWITCHING) {
    state.counters["switches"] =
        static_cast<double>(BenchSet::Counts(scale).switches);
  }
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

const bool kRegistered = [] {
  const struct {
    const char* name;
    File file;
  } files[] = {
      {"SwitchingLoad", SWITCHING}, {"McrLoad", MCR}, {"ChainsLoad", CHAINS}};
  for (const auto& f : files) {
    for (bool fresh : {false, true}) {
      const File file = f.file;
      benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
          (std::string(f.name) + (fresh ? "Fresh" : "")).c_str(),
          [file, fresh](benchmark::State& state) {
            LoadAgainstParse(state, file, fresh);
          });
      // The warm switching load also runs at scale 1, for the table of
      // loads by scale.
      for (unsigned scale : BenchSet::kScales) {
        if (scale > 1 || (file == SWITCHING && !fresh)) b->Arg(scale);
      }
      b->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("SwitchingLoadGrowth", SwitchingLoadGrowth)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SwitchingParseGrowth", SwitchingParseGrowth)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
