/*
 * Gathers load reports from construction to destruction, so nested collectors must end in reverse
 * order.
 */
#include "SkipCollector.h"

namespace kxtool {

SkipCollector::SkipCollector() : previous_(LoadObserver::Install(this)) {}

SkipCollector::~SkipCollector() { LoadObserver::Install(previous_); }

void SkipCollector::OnSkip(const Skip& skip) { skips_.push_back(skip); }

}  // namespace kxtool
