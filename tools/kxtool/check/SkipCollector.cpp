/*
 * Buffers the loaders' reports until TakeSkips drains them; nested collectors must end in reverse
 * order, since each destructor reinstalls the observer its constructor replaced.
 */
#include "check/SkipCollector.h"

#include "files/XmlFile.h"

namespace kxtool {

SkipCollector::SkipCollector() : previous_(LoadObserver::Install(this)) {}

SkipCollector::~SkipCollector() { LoadObserver::Install(previous_); }

void SkipCollector::OnSkip(const Skip& skip) { skips_.push_back(skip); }

void SkipCollector::OnLoaded(const wxString&, wxXmlDocument* document) {
  if (tree_) tree_->Adopt(document);
  tree_ = nullptr;
}

std::vector<LoadObserver::Skip> SkipCollector::TakeSkips() {
  std::vector<Skip> taken;
  taken.swap(skips_);
  return taken;
}

}  // namespace kxtool
