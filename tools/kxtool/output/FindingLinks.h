// Where a finding's code is explained: its row of the README's table of
// codes. Editors link a diagnostic there, and SARIF gives it as a rule's
// help. The base is set once, when kxtool is built (KXTOOL_README_URL).
#ifndef KXTOOL_FINDINGLINKS_H
#define KXTOOL_FINDINGLINKS_H

#include <wx/string.h>

namespace kxtool {

class FindingLinks {
 public:
  // The README's absolute URI: by default the copy installed beside kxtool.
  static wxString Readme();
  // Readme() + "#code-" + code.
  static wxString For(const wxString& code);
};

}  // namespace kxtool

#endif  // KXTOOL_FINDINGLINKS_H
