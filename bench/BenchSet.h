// The generated configuration sets that the benchmarks load: scales 1, 10
// and 100, written once into a temporary directory as configuration numbers
// 1, 10 and 100, and installed as the client's local configuration directory.
#ifndef KXZ_BENCH_BENCHSET_H
#define KXZ_BENCH_BENCHSET_H

#include <string>

#include "generator/ConfigGenerator.h"

class BenchSet {
 public:
  static const unsigned kScales[3];
  // The scale whose files are about 10 MB.
  static const unsigned kLarge = 100;

  // Writes the sets into a fresh directory under the system's temporary
  // directory and points the client at it. False when it cannot.
  static bool Create();
  // Removes the directory and everything in it.
  static void Remove();

  static const std::string& Directory();
  // The counts of a set of kScales; the configuration number is the scale.
  static const kxz::ConfigGenerator::Counts& Counts(unsigned scale);
  static std::string SwitchingPath(unsigned scale);
  static std::string McrPath(unsigned scale);
  static std::string ChainsPath(unsigned scale);
  // Size of a file in MB (10^6 bytes); 0 when it cannot be read.
  static double Megabytes(const std::string& path);
};

#endif  // KXZ_BENCH_BENCHSET_H
