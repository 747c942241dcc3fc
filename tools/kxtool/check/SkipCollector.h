// The load observer of kxtool: keeps every report of the loaders while it is
// installed, and the tree of a loaded file when asked to.
#ifndef KXTOOL_SKIPCOLLECTOR_H
#define KXTOOL_SKIPCOLLECTOR_H

#include <vector>

#include "common/LoadObserver.h"

namespace kxtool {

class XmlFile;

// Installs itself for its lifetime and puts back the observer it replaced.
class SkipCollector : public LoadObserver {
 public:
  SkipCollector();
  ~SkipCollector() override;
  SkipCollector(const SkipCollector&) = delete;
  SkipCollector& operator=(const SkipCollector&) = delete;

  void OnSkip(const Skip& skip) override;
  void OnLoaded(const wxString& file, wxXmlDocument* document) override;

  // The tree of the next file that loads goes to file, which must outlive
  // that load.
  void KeepNextTree(XmlFile* file) { tree_ = file; }
  // The reports so far, which the collector then forgets.
  std::vector<Skip> TakeSkips();

 private:
  LoadObserver* previous_;
  std::vector<Skip> skips_;
  XmlFile* tree_ = nullptr;
};

}  // namespace kxtool

#endif  // KXTOOL_SKIPCOLLECTOR_H
