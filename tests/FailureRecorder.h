// A load observer that keeps every download failure it hears, installed for
// its lifetime.
#ifndef KXZ_TESTS_FAILURERECORDER_H
#define KXZ_TESTS_FAILURERECORDER_H

#include <vector>

#include "common/LoadObserver.h"

class FailureRecorder : public LoadObserver {
 public:
  FailureRecorder() : previous_(LoadObserver::Install(this)) {}
  ~FailureRecorder() override { LoadObserver::Install(previous_); }
  FailureRecorder(const FailureRecorder&) = delete;
  FailureRecorder& operator=(const FailureRecorder&) = delete;

  void OnSkip(const Skip&) override {}
  void OnDownloadFailed(const DownloadFailure& failure) override {
    failures.push_back(failure);
  }

  std::vector<DownloadFailure> failures;

 private:
  LoadObserver* previous_;
};

#endif  // KXZ_TESTS_FAILURERECORDER_H
