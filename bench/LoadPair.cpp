/*
 * Loads, clears and parses one configuration file, and times the load against the parse in a child
 * process. MeasureFresh starts this same program with a flag and four values; there RunIfAsked
 * recognises them, runs the rounds and prints one line of two times per round, which MeasureFresh
 * reads back. The argument order and the line format must therefore agree on both sides.
 */
#include "LoadPair.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <benchmark/benchmark.h>
#include <wx/xml/xml.h>

#include "ChildProcess.h"
#include "PairedTiming.h"
#include "csi/CSIClient.h"
#include "generator/ConfigGenerator.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace {

const char kFlag[] = "--kxz_fresh_loads";
// Indexed by File, so the order must follow the enum: RunIfAsked turns the position of a matching
// name back into a File.
const char* const kFileNames[] = {"switching", "mcr", "chains"};

}  // namespace

std::string LoadPair::Path(File file, const std::string& directory,
                           unsigned scale) {
  const std::string name =
      file == SWITCHING ? kxz::ConfigGenerator::SwitchingName(scale)
      : file == MCR     ? kxz::ConfigGenerator::McrName(scale)
                        : kxz::ConfigGenerator::ChainsName(scale);
  return directory + "/" + name;
}

bool LoadPair::Load(File file, unsigned scale) {
  switch (file) {
    case SWITCHING:
      return Configuration::Get()->LoadConfiguration(scale) &&
             Configuration::Get()->GetNumberOfNetworks() != 0;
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

void LoadPair::Clear(File file) {
  switch (file) {
    case SWITCHING: Configuration::Get()->Clear(); break;
    case MCR: McrConfiguration::Get()->Clear(); break;
    case CHAINS: TxChainConfiguration::Get()->Clear(); break;
  }
}

bool LoadPair::Parse(const wxString& path) {
  wxXmlDocument document;
  const bool parsed = document.Load(path, "UTF-8") && document.GetRoot();
  benchmark::DoNotOptimize(document.GetRoot());
  return parsed;
}

bool LoadPair::MeasureFresh(File file, const std::string& directory,
                            unsigned scale, int rounds,
                            std::vector<std::pair<double, double>>* seconds) {
  seconds->clear();
  std::string output;
  if (!ChildProcess::Run(
          {ChildProcess::Self(), kFlag, kFileNames[file], directory,
           std::to_string(scale), std::to_string(rounds)},
          &output)) {
    return false;
  }
  const char* at = output.c_str();
  double load = 0, parse = 0;
  int used = 0;
  // %n stores the number of characters consumed and is not counted in sscanf's result, hence 2.
  // The line "0.012000000 0.010000000" with its newline sets used to 24, which moves at to the
  // next line.
  while (sscanf(at, "%lf %lf\n%n", &load, &parse, &used) == 2) {
    seconds->emplace_back(load, parse);
    at += used;
  }
  return static_cast<int>(seconds->size()) == rounds;
}

bool LoadPair::RunIfAsked(int argc, char** argv, int* exitCode) {
  if (argc != 6 || strcmp(argv[1], kFlag) != 0) return false;
  *exitCode = 1;
  int kind = 0;
  while (kind < 3 && strcmp(argv[2], kFileNames[kind]) != 0) ++kind;
  // A request with an unknown file name still returns true, with the exit code left at 1.
  if (kind == 3) return true;
  const File file = static_cast<File>(kind);
  const std::string directory = argv[3];
  const unsigned scale = static_cast<unsigned>(strtoul(argv[4], nullptr, 10));
  const int rounds = atoi(argv[5]);
  GetClient()->SetConfigPath(wxString::FromUTF8(directory.c_str()));
  const wxString path =
      wxString::FromUTF8(Path(file, directory, scale).c_str());
  // Loaded once, outside the timing; the rounds call Clear only for MCR, so the switching model is
  // there for each MCR load.
  if (file == MCR && !Load(SWITCHING, scale)) return true;

  bool ok = true;
  const auto load = [&] {
    // Load stands left of &&, so that it runs in every round even after a failure, while one
    // failure keeps ok false.
    ok = Load(file, scale) && ok;
    Clear(file);
  };
  const auto parse = [&] { ok = Parse(path) && ok; };
  for (int round = 0; round < rounds; ++round) {
    double l = 0, p = 0;
    // Round 0 runs the load first and round 1 the parse, but l stays the load and p the parse, so
    // the printed order does not change.
    PairedTiming::InTurn(
        round, [&] { l = PairedTiming::Fresh(load); },
        [&] { p = PairedTiming::Fresh(parse); });
    // The stand-in client logs every call for tests, and a radio platform
    // unregisters when it is cleared away; a control room's client keeps no
    // such log, so it is emptied between rounds, untimed, instead of growing
    // over the run.
    GetClient()->ClearCalls();
    printf("%.9f %.9f\n", l, p);
  }
  fflush(stdout);
  *exitCode = ok ? 0 : 1;
  return true;
}
