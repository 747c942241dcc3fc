// Checks of the switching file that its loader cannot make: a slot base
// whose slot wraps in 32-bit arithmetic loads under another switch index,
// and a source whose class the file does not define shows grey.
#ifndef KXTOOL_SWITCHINGCHECK_H
#define KXTOOL_SWITCHINGCHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class XmlFile;

class SwitchingCheck {
 public:
  // Reads the loaded Configuration for the sources.
  static void Run(const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_SWITCHINGCHECK_H
