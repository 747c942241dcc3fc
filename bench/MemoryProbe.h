// Peak memory of one load, measured in a fresh process so that loads of
// different scales do not hide behind each other's high-water mark: the
// benchmark program runs itself with a probe argument, and the child reports
// getrusage's ru_maxrss before and after the load.
#ifndef KXZ_BENCH_MEMORYPROBE_H
#define KXZ_BENCH_MEMORYPROBE_H

#include <string>

class MemoryProbe {
 public:
  enum Kind {
    LOAD,   // Configuration::LoadConfiguration
    PARSE,  // wxXmlDocument::Load of the same file, the floor
  };

  struct Result {
    bool ok = false;
    long baselineKb = 0;  // high-water mark before the load
    long peakKb = 0;      // high-water mark after it
    long GrowthKb() const { return peakKb - baselineKb; }
  };

  // In the child: when argv holds a probe request, runs it, prints its
  // result for the parent and returns true with the exit code to use.
  static bool RunIfAsked(int argc, char** argv, int* exitCode);

  // In the parent: the switching file of configuration number in directory.
  static Result Measure(Kind kind, const std::string& directory,
                        unsigned number);
};

#endif  // KXZ_BENCH_MEMORYPROBE_H
