/*
 * Generates the benchmark configuration files in a new temporary directory and tells the other
 * benchmarks where they are. Create fills two function-local statics, the directory and the counts
 * by scale, which the getters read, so it has to succeed before they are used. Remove deletes the
 * directory and forgets its name, but keeps the counts.
 */
#include "BenchSet.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <map>

#include <wx/filename.h>

#include "LoadPair.h"
#include "csi/CSIClient.h"

namespace {

std::string& TheDirectory() {
  static std::string directory;
  return directory;
}

std::map<unsigned, kxz::ConfigGenerator::Counts>& TheCounts() {
  static std::map<unsigned, kxz::ConfigGenerator::Counts> counts;
  return counts;
}

}  // namespace

const unsigned BenchSet::kScales[3] = {1, 10, 100};

bool BenchSet::Create() {
  const char* tmp = getenv("TMPDIR");
  std::string pattern =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/kxz-bench-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
  if (!mkdtemp(&pattern[0])) return false;
  // Recorded before the first write, so that Remove can still delete the directory when a Write
  // fails.
  TheDirectory() = pattern;
  for (unsigned scale : kScales) {
    const kxz::ConfigGenerator generator(scale);
    if (!generator.Write(pattern, scale)) return false;
    TheCounts()[scale] = generator.GetCounts();
  }
  GetClient()->SetConfigPath(wxString::FromUTF8(pattern.c_str()));
  return true;
}

void BenchSet::Remove() {
  if (TheDirectory().empty()) return;
  wxFileName::Rmdir(wxString::FromUTF8(TheDirectory().c_str()),
                    wxPATH_RMDIR_RECURSIVE);
  TheDirectory().clear();
}

const std::string& BenchSet::Directory() { return TheDirectory(); }

const kxz::ConfigGenerator::Counts& BenchSet::Counts(unsigned scale) {
  // at throws std::out_of_range for a scale that Create has not written.
  return TheCounts().at(scale);
}

std::string BenchSet::SwitchingPath(unsigned scale) {
  return LoadPair::Path(LoadPair::SWITCHING, TheDirectory(), scale);
}

std::string BenchSet::McrPath(unsigned scale) {
  return LoadPair::Path(LoadPair::MCR, TheDirectory(), scale);
}

std::string BenchSet::ChainsPath(unsigned scale) {
  return LoadPair::Path(LoadPair::CHAINS, TheDirectory(), scale);
}

double BenchSet::Megabytes(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return 0;
  return static_cast<double>(info.st_size) / 1e6;
}
