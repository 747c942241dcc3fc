#include "MemoryProbe.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/xml/xml.h>

#include "csi/CSIClient.h"
#include "generator/ConfigGenerator.h"
#include "switching/Configuration.h"

namespace {

const char kFlag[] = "--kxz_memory_probe=";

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

}  // namespace

bool MemoryProbe::RunIfAsked(int argc, char** argv, int* exitCode) {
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
  }
  const long peak = HighWaterKb();
  printf("%ld %ld\n", baseline, peak);
  fflush(stdout);
  *exitCode = ok ? 0 : 1;
  return true;
}

MemoryProbe::Result MemoryProbe::Measure(Kind kind,
                                         const std::string& directory,
                                         unsigned number) {
  Result result;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return result;
  self[length] = '\0';

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return result;
  const std::string flag =
      std::string(kFlag) + (kind == LOAD ? "load" : "parse");
  const std::string numberText = std::to_string(number);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    char* const args[] = {self, const_cast<char*>(flag.c_str()),
                          const_cast<char*>(directory.c_str()),
                          const_cast<char*>(numberText.c_str()), nullptr};
    execv(self, args);
    _exit(127);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return result;
  }
  char line[128] = {};
  FILE* in = fdopen(pipeEnds[0], "r");
  const bool read = in && fgets(line, sizeof line, in) != nullptr;
  if (in) {
    fclose(in);
  } else {
    close(pipeEnds[0]);
  }
  int status = 0;
  waitpid(child, &status, 0);
  result.ok = read && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
              sscanf(line, "%ld %ld", &result.baselineKb, &result.peakKb) == 2;
  return result;
}
