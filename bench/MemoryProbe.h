// Peak memory of one load, measured in a fresh process so that loads of
// different scales do not hide behind each other's high-water mark: the
// benchmark program runs itself with a probe argument, and the child reports
// its high-water mark before and after the load. Whole programs (kxtool)
// are measured the same way, from a small relay process of their own.
#ifndef KXZ_BENCH_MEMORYPROBE_H
#define KXZ_BENCH_MEMORYPROBE_H

#include <string>
#include <vector>

class MemoryProbe {
 public:
  enum Kind {
    LOAD,    // Configuration::LoadConfiguration
    PARSE,   // wxXmlDocument::Load of the same file, the floor
    MODELS,  // the switching, MCR and chains loads, then a walk of each model
  };

  struct Result {
    bool ok = false;
    long baselineKb = 0;  // high-water mark before the load
    long peakKb = 0;      // high-water mark after it
    double seconds = 0;   // CPU time of the whole process, for Run
    long GrowthKb() const { return peakKb - baselineKb; }
  };

  // In the child: when argv holds a probe request, runs it, prints its
  // result for the parent and returns true with the exit code to use.
  static bool RunIfAsked(int argc, char** argv, int* exitCode);

  // In the parent: the switching file of configuration number in directory.
  static Result Measure(Kind kind, const std::string& directory,
                        unsigned number);

  // A whole program run from a fresh relay process, its output discarded:
  // its CPU time and peak memory (peakKb), ok when it exited with 0. The
  // relay keeps the program clear of this process's high-water mark, which
  // Linux would carry over into a child forked from here.
  static Result Run(const std::vector<std::string>& command);
  // The command that runs Measure's probe of kind as a program of its own.
  static std::vector<std::string> ProbeCommand(Kind kind,
                                               const std::string& directory,
                                               unsigned number);
};

#endif  // KXZ_BENCH_MEMORYPROBE_H
