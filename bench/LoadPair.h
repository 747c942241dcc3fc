// A load of one of the three configuration files and its floor, the bare
// parse of the same file, as the load benchmarks time them; and the
// fresh-heap rounds of such a pair, run in a process of its own.
//
// Fresh heap: each call alone on a heap trimmed just before it (malloc_trim),
// in the thread's CPU time, as an application meets it when it starts or
// reloads after other work. In a process of its own, because a trimmed heap
// still keeps the layout of what ran before: in the benchmark program, after
// the scale-100 loads, the bare parse of the scale-10 switching file took
// 53 ms where it takes 32 ms in a process of its own.
#ifndef KXZ_BENCH_LOADPAIR_H
#define KXZ_BENCH_LOADPAIR_H

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class LoadPair {
 public:
  enum File { SWITCHING, MCR, CHAINS };

  // The file of configuration number scale in directory.
  static std::string Path(File file, const std::string& directory,
                          unsigned scale);

  // LoadConfiguration of the file; true when it loaded and holds a model.
  // The MCR load checks against the switching configuration, which the
  // caller loads first.
  static bool Load(File file, unsigned scale);
  static void Clear(File file);
  // The parse as the loaders ask for it; the document is destroyed inside
  // the call, as the loaders destroy theirs.
  static bool Parse(const wxString& path);

  // Seconds of the load followed by Clear (first) and of the parse and free
  // (second), one pair for each round, the order swapped every round, each
  // call on a freshly trimmed heap of a new process. False when the process
  // failed or a file did not load.
  static bool MeasureFresh(File file, const std::string& directory,
                           unsigned scale, int rounds,
                           std::vector<std::pair<double, double>>* seconds);

  // In that process: when argv asks for the rounds, runs them, prints them
  // and returns true with the exit code to use.
  static bool RunIfAsked(int argc, char** argv, int* exitCode);
};

#endif  // KXZ_BENCH_LOADPAIR_H
