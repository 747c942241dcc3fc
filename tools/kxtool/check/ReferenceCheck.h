// Finds numbers in the switching file that refer to another element of it
// and name nothing: a workstation's networks, the source indexes of the
// workstation platforms and of the crash platform, a source's exclusions,
// the master workstations. The library keeps each of them all the same,
// so an operator is offered a network or a source that does not exist.
#ifndef KXTOOL_REFERENCECHECK_H
#define KXTOOL_REFERENCECHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class XmlFile;

class ReferenceCheck {
 public:
  // Compares file with the switching model that its load left.
  static void Run(const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_REFERENCECHECK_H
