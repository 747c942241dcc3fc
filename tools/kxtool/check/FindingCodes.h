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
    bool schema_sees;            // xmllint with kxtool schema rejects it too
  };

  // In the order of the README's table.
  static const std::vector<Code>& All();
  // Null for a code that is not in the list.
  static const Code* Find(const wxString& code);
};

}  // namespace kxtool

#endif  // KXTOOL_FINDINGCODES_H
