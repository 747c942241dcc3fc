// Writes a large, well-formed configuration set (switching, MCR and chains
// files of one configuration number) whose size grows linearly with a scale
// factor, for benchmarks and tests of scaling. Every element of the set is
// one the loaders use: nothing in it is skipped, so the loaded counts equal
// those of Counts.
#ifndef KXZ_BENCH_GENERATOR_CONFIGGENERATOR_H
#define KXZ_BENCH_GENERATOR_CONFIGGENERATOR_H

#include <stddef.h>

#include <string>

namespace kxz {

// A scale of 1 is a mid-sized installation (a few networks of a few dozen
// platforms); scale n holds n times as much of everything. The files are
// pure functions of the scale, so two runs write identical bytes.
class ConfigGenerator {
 public:
  // What a load of the set gives.
  struct Counts {
    size_t networks;
    size_t platforms;  // over all networks
    size_t switches;   // all distinct slot bases, so also the switch lookup
    size_t groups;     // over all networks
    size_t sourceClasses;
    size_t sources;
    size_t workstations;
    size_t masterWorkstations;
    size_t crashSources;
    size_t mcrPlatformSources;
    size_t mcrFavouriteNetworks;
    size_t mcrPages;
    size_t mcrButtons;
    size_t radioNetworks;
    size_t radioPlatforms;
  };

  // A scale of 0 is taken as 1.
  explicit ConfigGenerator(unsigned scale);

  unsigned Scale() const { return scale_; }
  const Counts& GetCounts() const { return counts_; }

  // The content of each file.
  std::string Switching() const;
  std::string Mcr() const;
  std::string Chains() const;

  // Writes "kxziziziro_NNN.xml", "kxziziziro_mcr_NNN.xml" and
  // "kxziziziro_chains_NNN.xml" for the number into directory, replacing
  // files of those names. False when one could not be written whole; then
  // *error, when given, names that file and the system's reason, as
  // "DIR/kxziziziro_001.xml: Permission denied".
  bool Write(const std::string& directory, unsigned long number,
             std::string* error = nullptr) const;

  // The three file names for a number (at least three digits).
  static std::string SwitchingName(unsigned long number);
  static std::string McrName(unsigned long number);
  static std::string ChainsName(unsigned long number);

 private:
  unsigned scale_;
  Counts counts_;
};

}  // namespace kxz

#endif  // KXZ_BENCH_GENERATOR_CONFIGGENERATOR_H
