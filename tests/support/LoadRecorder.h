// A load observer that keeps every report and every download failure it
// hears, installed for its lifetime; the observer it replaced comes back
// when it goes. Tests compare what a load reported through Lines(); fuzz
// targets check each report.
#ifndef KXZ_TESTS_SUPPORT_LOADRECORDER_H
#define KXZ_TESTS_SUPPORT_LOADRECORDER_H

#include <string>
#include <vector>

#include "common/LoadObserver.h"

class LoadRecorder : public LoadObserver {
 public:
  LoadRecorder();
  ~LoadRecorder() override;
  LoadRecorder(const LoadRecorder&) = delete;
  LoadRecorder& operator=(const LoadRecorder&) = delete;

  void OnSkip(const Skip& skip) override;
  void OnDownloadFailed(const DownloadFailure& failure) override;

  // One line per report, in order: "line element attribute='value' REASON",
  // without "attribute='value'" when both are empty.
  std::vector<std::string> Lines() const;
  static std::string Line(const Skip& skip);
  // The lines joined by "; ", so that a whole load compares in one
  // expectation.
  std::string Summary() const;

  std::vector<Skip> skips;
  std::vector<DownloadFailure> failures;

 private:
  LoadObserver* previous_;
};

#endif  // KXZ_TESTS_SUPPORT_LOADRECORDER_H
