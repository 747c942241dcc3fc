// The load observer of kxtool: keeps every report of the loaders while it is
// installed.
#ifndef KXTOOL_SKIPCOLLECTOR_H
#define KXTOOL_SKIPCOLLECTOR_H

#include <vector>

#include "common/LoadObserver.h"

namespace kxtool {

// Installs itself for its lifetime and puts back the observer it replaced.
class SkipCollector : public LoadObserver {
 public:
  SkipCollector();
  ~SkipCollector() override;
  SkipCollector(const SkipCollector&) = delete;
  SkipCollector& operator=(const SkipCollector&) = delete;

  void OnSkip(const Skip& skip) override;

  const std::vector<Skip>& Skips() const { return skips_; }

 private:
  LoadObserver* previous_;
  std::vector<Skip> skips_;
};

}  // namespace kxtool

#endif  // KXTOOL_SKIPCOLLECTOR_H
