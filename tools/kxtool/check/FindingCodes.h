// Every code kxtool check can report, with its severity and what it means:
// the one list the README's table of codes, docs/formats.md and the front
// ends (an editor's diagnostics, SARIF rules) read.
#ifndef KXTOOL_FINDINGCODES_H
#define KXTOOL_FINDINGCODES_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class FindingCodes {
 public:
  struct Code {
    const char* code;            // as Finding::code holds it
    Finding::Severity severity;  // the severity its findings have
    const char* about;           // one line, for a rule list or a hover
    // Whether xmllint with kxtool schema rejects a file with it as well:
    // "yes", "no", "some: CASES IT MISSES", or "n/a" where the finding is
    // not about one file's text.
    const char* schema;
  };

  // In the order of the README's table.
  static const std::vector<Code>& All();
  // Null for a code that is not in the list.
  static const Code* Find(const wxString& code);
};

}  // namespace kxtool

#endif  // KXTOOL_FINDINGCODES_H
