// Runs this benchmark program, or another, as a process of its own and reads
// what it prints: the probes that need a heap or a high-water mark no other
// benchmark of the run has touched.
#ifndef KXZ_BENCH_CHILDPROCESS_H
#define KXZ_BENCH_CHILDPROCESS_H

#include <sys/resource.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // The path of the running program; empty when it cannot be told.
  static std::string Self();

  // Runs command (its first element a path) with its standard output in
  // *output, or discarded when output is null, and the child's resource use
  // in *usage when given; true when it exited with 0.
  static bool Run(const std::vector<std::string>& command, std::string* output,
                  struct rusage* usage = nullptr);
};

#endif  // KXZ_BENCH_CHILDPROCESS_H
