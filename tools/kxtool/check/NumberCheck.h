// Finds numbers that load but read differently from how they look: the
// lenient numbers of the formats take the leading digits and drop the rest,
// read text that is no number as 0, and cut what does not fit to 4294967295;
// a minus sign, in lenient and strict numbers alike, wraps round 2^32.
#ifndef KXTOOL_NUMBERCHECK_H
#define KXTOOL_NUMBERCHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"
#include "files/ConfigDirectory.h"

namespace kxtool {

class XmlFile;

class NumberCheck {
 public:
  // Walks the parts of the file that its loader reads. Values whose 0 makes
  // the loader skip the element are left to the loader's own report.
  static void Run(FileKind kind, const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_NUMBERCHECK_H
