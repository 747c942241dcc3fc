#include "MemoryProbe.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <wx/xml/xml.h>

#include "ChildProcess.h"
#include "csi/CSIClient.h"
#include "generator/ConfigGenerator.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

const char kFlag[] = "--kxz_memory_probe=";
const char kRelayFlag[] = "--kxz_relay";

// The high-water mark of this process image. getrusage's ru_maxrss would
// serve in a process of its own, but Linux carries it over from the parent
// through fork and exec, so a child started after a large load would start
// at the parent's peak. VmHWM is the same mark kept per address space, which
// exec makes anew.
long HighWaterKb() {
  FILE* status = fopen("/proc/self/status", "r");
  long kb = -1;
  if (status) {
    char line[256];
    while (fgets(line, sizeof line, status)) {
      if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    }
    fclose(status);
  }
  if (kb >= 0) return kb;
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

// Visits every object of the three models, as a checker or a display of
// them does; the count keeps the walk from being optimized away.
size_t WalkModels() {
  size_t seen = 0;
  const Configuration* config = Configuration::Get();
  for (auto n = config->GetNetworksBegin(); n != config->GetNetworksEnd();
       ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      seen += p->second->GetName().length();
      for (auto s = p->second->GetSwitchBegin(); s != p->second->GetSwitchEnd();
           ++s) {
        seen += s->second->GetName().length() + s->second->GetIndex();
      }
    }
  }
  for (auto s = config->GetSourcesBegin(); s != config->GetSourcesEnd(); ++s)
    seen += s->second.GetName().length();
  for (auto w = config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    seen += w->second->GetId();
  }
  const McrConfiguration* mcr = McrConfiguration::Get();
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    seen += p->second.GetName().length();
  }
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f)
    seen += f->second.size();
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p)
    ++seen;
  const TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      seen += p->second->GetId();
    }
  }
  return seen;
}

// In the relay: runs argv[2..] with its output discarded and prints its peak
// memory and its CPU time (user and system), in Measure's format; exits with
// 0 when the program did.
int Relay(char** command) {
  std::vector<std::string> args;
  for (char** arg = command; *arg; ++arg) args.push_back(*arg);
  struct rusage usage = {};
  const bool ok = ChildProcess::Run(args, nullptr, &usage);
  // CPU time rather than wall time: on a shared machine the wall time of a
  // run holds whatever waited for a core, which varies from run to run.
  const double seconds =
      static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) /
          1e6;
  printf("%ld %ld %.6f\n", 0L, usage.ru_maxrss, seconds);
  fflush(stdout);
  return ok ? 0 : 1;
}

// Runs command and reads the first line it prints; true when it exited
// with 0 and printed one.
bool RunReading(const std::vector<std::string>& command, char* line,
                size_t size) {
  std::string output;
  const bool ok = ChildProcess::Run(command, &output);
  const size_t end = output.find('\n');
  if (!ok || end == std::string::npos || end >= size) return false;
  output.copy(line, end);
  line[end] = '\0';
  return true;
}

}  // namespace

bool MemoryProbe::RunIfAsked(int argc, char** argv, int* exitCode) {
  if (argc > 2 && strcmp(argv[1], kRelayFlag) == 0) {
    *exitCode = Relay(argv + 2);
    return true;
  }
  if (argc != 4 || strncmp(argv[1], kFlag, sizeof kFlag - 1) != 0) return false;
  const std::string kind = argv[1] + sizeof kFlag - 1;
  const std::string directory = argv[2];
  const unsigned long number = strtoul(argv[3], nullptr, 10);
  GetClient()->SetConfigPath(wxString::FromUTF8(directory.c_str()));

  const long baseline = HighWaterKb();
  bool ok = false;
  if (kind == "load") {
    ok = Configuration::Get()->LoadConfiguration(number) &&
         Configuration::Get()->GetNumberOfNetworks() != 0;
  } else if (kind == "parse") {
    wxXmlDocument document;
    const std::string path =
        directory + "/" + kxz::ConfigGenerator::SwitchingName(number);
    ok = document.Load(wxString::FromUTF8(path.c_str()), "UTF-8");
  } else if (kind == "models") {
    ok = Configuration::Get()->LoadConfiguration(number) &&
         McrConfiguration::Get()->LoadConfiguration(number) &&
         TxChainConfiguration::Get()->LoadConfiguration(number) &&
         WalkModels() != 0;
  }
  const long peak = HighWaterKb();
  printf("%ld %ld\n", baseline, peak);
  fflush(stdout);
  *exitCode = ok ? 0 : 1;
  return true;
}

std::vector<std::string> MemoryProbe::ProbeCommand(Kind kind,
                                                   const std::string& directory,
                                                   unsigned number) {
  const char* const names[] = {"load", "parse", "models"};
  return {ChildProcess::Self(), kFlag + std::string(names[kind]), directory,
          std::to_string(number)};
}

MemoryProbe::Result MemoryProbe::Measure(Kind kind,
                                         const std::string& directory,
                                         unsigned number) {
  Result result;
  char line[128] = {};
  result.ok =
      RunReading(ProbeCommand(kind, directory, number), line, sizeof line) &&
      sscanf(line, "%ld %ld", &result.baselineKb, &result.peakKb) == 2;
  return result;
}

MemoryProbe::Result MemoryProbe::Run(const std::vector<std::string>& command) {
  std::vector<std::string> relayed = {ChildProcess::Self(), kRelayFlag};
  relayed.insert(relayed.end(), command.begin(), command.end());
  Result result;
  char line[128] = {};
  result.ok = RunReading(relayed, line, sizeof line) &&
              sscanf(line, "%ld %ld %lf", &result.baselineKb, &result.peakKb,
                     &result.seconds) == 3;
  return result;
}
