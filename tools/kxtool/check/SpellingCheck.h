// Finds values that the library compares with one exact spelling (the
// format table's keywords: readonly="true", mvp="1", ...) written in a way
// their writer plausibly meant as that spelling: another case, white space
// around it, a slip of a letter, or another word for yes. The library
// reads each of them as the other value.
#ifndef KXTOOL_SPELLINGCHECK_H
#define KXTOOL_SPELLINGCHECK_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"
#include "files/ConfigDirectory.h"

namespace kxtool {

class XmlFile;

class SpellingCheck {
 public:
  static void Run(FileKind kind, const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings);
};

}  // namespace kxtool

#endif  // KXTOOL_SPELLINGCHECK_H
