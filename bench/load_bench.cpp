// Loads of the three configuration files, each against a bare parse of the
// same file by wxXmlDocument, the floor that no load can go below; and the
// growth of the switching load's time per switch from scale 10 to 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BenchSet.h"
#include "LoadPair.h"
#include "PairedTiming.h"
#include "switching/Configuration.h"

namespace {

// Rounds of one fresh-heap process; each benchmark repetition runs one.
const int kFreshRounds = 6;

wxString Path(const std::string& path) {
  return wxString::FromUTF8(path.c_str());
}

// Loads the file and says whether it loaded whole.
bool LoadWhole(LoadPair::File file, unsigned scale) {
  if (!LoadPair::Load(file, scale)) return false;
  return file != LoadPair::SWITCHING ||
         Configuration::Get()->GetNumberOfNetworks() ==
             BenchSet::Counts(scale).networks;
}

// Load and Clear against parse and free. Each timed load also clears the
// model it built, as the floor destroys its document: both members start
// and end on an empty heap. A model left standing would make the floor's
// parse allocate around it, in a heap the load itself never sees, and slow
// the floor instead of the load. The MCR load checks its sources and
// networks against the switching configuration, which stays loaded for both
// members. Warm: each call just after one of its own kind
// (PairedTiming::RunPrimed). Fresh: each alone on a trimmed heap of a
// process of its own (LoadPair::MeasureFresh).
void LoadAgainstParse(benchmark::State& state, LoadPair::File file,
                      bool fresh) {
  const unsigned scale = static_cast<unsigned>(state.range(0));
  const std::string file_path =
      LoadPair::Path(file, BenchSet::Directory(), scale);
  const wxString path = Path(file_path);
  Configuration::Get()->Clear();
  if (file == LoadPair::MCR && !LoadWhole(LoadPair::SWITCHING, scale)) {
    state.SkipWithError("the generated switching file does not load whole");
    return;
  }
  if (!LoadPair::Parse(path) || !LoadWhole(file, scale)) {
    state.SkipWithError("the generated file does not load whole");
    Configuration::Get()->Clear();
    return;
  }
  LoadPair::Clear(file);
  if (fresh) {
    Configuration::Get()->Clear();
    std::vector<std::pair<double, double>> rounds;
    bool measured = true;
    PairedTiming::RunPairs(state, [&] {
      measured = LoadPair::MeasureFresh(file, BenchSet::Directory(), scale,
                                        kFreshRounds, &rounds) &&
                 measured;
      // The round whose ratio is the median stands for the process.
      std::sort(rounds.begin(), rounds.end(),
                [](const std::pair<double, double>& a,
                   const std::pair<double, double>& b) {
                  return a.first * b.second < b.first * a.second;
                });
      return rounds.empty() ? std::make_pair(0.0, 0.0)
                            : rounds[rounds.size() / 2];
    });
    if (!measured) state.SkipWithError("a fresh-heap process failed");
  } else {
    const auto load = [&] {
      LoadPair::Load(file, scale);
      LoadPair::Clear(file);
    };
    const auto parse = [&] { LoadPair::Parse(path); };
    PairedTiming::RunPrimed(state, load, parse);
  }
  Configuration::Get()->Clear();
  state.counters["MB"] = BenchSet::Megabytes(file_path);
  if (file == LoadPair::SWITCHING) {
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
      state, [&] { LoadPair::Parse(large); },
      [&] {
        for (int i = 0; i < 10; ++i) LoadPair::Parse(small);
      });
}

const bool kRegistered = [] {
  const struct {
    const char* name;
    LoadPair::File file;
  } files[] = {{"SwitchingLoad", LoadPair::SWITCHING},
               {"McrLoad", LoadPair::MCR},
               {"ChainsLoad", LoadPair::CHAINS}};
  for (const auto& f : files) {
    for (bool fresh : {false, true}) {
      const LoadPair::File file = f.file;
      benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
          (std::string(f.name) + (fresh ? "Fresh" : "")).c_str(),
          [file, fresh](benchmark::State& state) {
            LoadAgainstParse(state, file, fresh);
          });
      // The warm switching load also runs at scale 1, for the table of
      // loads by scale.
      for (unsigned scale : BenchSet::kScales) {
        if (scale > 1 || (file == LoadPair::SWITCHING && !fresh)) b->Arg(scale);
      }
      b->UseManualTime()->Unit(benchmark::kMillisecond);
      if (fresh) b->Iterations(1);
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
