// The console report of Google Benchmark, keeping the time and counters of
// every benchmark so that the pairs can be compared once all have run.
#ifndef KXZ_BENCH_RESULTLOG_H
#define KXZ_BENCH_RESULTLOG_H

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class ResultLog : public benchmark::ConsoleReporter {
 public:
  explicit ResultLog(OutputOptions options);

  void ReportRuns(const std::vector<Run>& runs) override;

  // Real seconds per iteration of a benchmark, named as "SwitchingLoad/100"
  // (no time-type suffix): the median of the repetitions when there were
  // several. Negative when it did not run or failed.
  double Seconds(const std::string& name) const;
  // A user counter of the benchmark, the median likewise; negative when
  // absent.
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  struct Entry {
    double seconds = -1;
    std::map<std::string, double> counters;
    bool median = false;
  };
  std::map<std::string, Entry> entries_;
};

#endif  // KXZ_BENCH_RESULTLOG_H
