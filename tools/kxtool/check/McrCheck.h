// Checks of the MCR file that its loader cannot make: buttons whose source
// names no source (the loader keeps a button's source as written), and
// pages whose id repeats (the later page's name and colour replace the
// earlier ones without a word).
#ifndef KXTOOL_MCRCHECK_H
#define KXTOOL_MCRCHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class ModelLocator;
class XmlFile;

class McrCheck {
 public:
  // Reads the loaded McrConfiguration and Configuration. sources_loaded is
  // false when there is no switching configuration to check buttons
  // against.
  static void Run(const XmlFile& file, const wxString& path,
                  const ModelLocator& locator, bool sources_loaded,
                  std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_MCRCHECK_H
