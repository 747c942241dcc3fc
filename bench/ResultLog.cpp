/*
 * Passes each batch of runs on to the console reporter and keeps one entry per benchmark name,
 * which Seconds and Counter look up later, returning -1 for what they do not find.
 */
#include "ResultLog.h"

ResultLog::ResultLog(OutputOptions options) : ConsoleReporter(options) {}

void ResultLog::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    const bool median = run.run_type == Run::RT_Aggregate;
    // Of the aggregates only the median is stored; the mean, standard deviation and others are
    // skipped.
    if (median && run.aggregate_name != "median") continue;
    Entry& entry = entries_[name];
    // A plain run replaces the one before it, but not a stored median.
    if (entry.median && !median) continue;
    entry.median = median;
    // The adjusted time is in the run's own unit: 53 in milliseconds is divided by 1000 to give
    // 0.053 s.
    entry.seconds = run.GetAdjustedRealTime() /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
    entry.counters.clear();
    for (const auto& counter : run.counters)
      entry.counters[counter.first] = counter.second.value;
  }
}

double ResultLog::Seconds(const std::string& name) const {
  const std::map<std::string, Entry>::const_iterator found =
      entries_.find(name);
  return found == entries_.end() ? -1 : found->second.seconds;
}

double ResultLog::Counter(const std::string& name,
                          const std::string& counter) const {
  const std::map<std::string, Entry>::const_iterator found =
      entries_.find(name);
  if (found == entries_.end()) return -1;
  const std::map<std::string, double>::const_iterator value =
      found->second.counters.find(counter);
  return value == found->second.counters.end() ? -1 : value->second;
}
