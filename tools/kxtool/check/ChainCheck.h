// Checks of the chains file that its loader cannot make: two roles of a
// platform on one device number. A platform hands each event to the first
// role that owns the event's device, so the later role never changes.
#ifndef KXTOOL_CHAINCHECK_H
#define KXTOOL_CHAINCHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class ModelLocator;
class XmlFile;

class ChainCheck {
 public:
  // Reads the loaded TxChainConfiguration.
  static void Run(const XmlFile& file, const wxString& path,
                  const ModelLocator& locator, std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_CHAINCHECK_H
