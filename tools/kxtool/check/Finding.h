// One thing kxtool check has to say about a configuration file.
#ifndef KXTOOL_FINDING_H
#define KXTOOL_FINDING_H

#include <optional>
#include <vector>

#include <wx/string.h>

// windows.h, which wx's headers bring in on Windows, defines ERROR as a
// macro that would replace the severity below.
#if defined(_WIN32) && defined(ERROR)
#undef ERROR
#endif

namespace kxtool {

struct Finding {
  // The other place a finding about two things points at, as a compiler
  // notes a previous definition.
  struct Note {
    wxString file;
    int line = 0;
    wxString message;
  };

  // A fix an editor can apply: the text at line that is to be replaced (an
  // element's or attribute's name, an attribute's value) and what to
  // write instead. The first occurrence of replace on the line is meant;
  // an element's end tag, where it has one, takes the same change.
  struct Suggestion {
    int line = 0;
    wxString replace;
    wxString with;
  };

  enum Severity {
    NOTE,     // worth knowing; does not change the exit status
    WARNING,  // skipped, or loads but is almost surely wrong
    ERROR,    // the file cannot be read at all
  };

  wxString file;  // as the user named it: DIR/kxziziziro_001.xml
  int line = 0;   // 0 when the finding concerns the whole file
  Severity severity = WARNING;
  wxString code;     // stable, for filters and CI: "not-a-number"
  wxString message;  // one plain sentence
  std::vector<Note> notes;
  std::optional<Suggestion> suggestion;  // for a "did you mean" finding

  // A note at line of the same file.
  void AddNote(int line, const wxString& message);
  // Offers with in place of replace on the finding's line.
  void Suggest(const wxString& replace, const wxString& with);
  // "FILE:LINE: warning: MESSAGE [CODE]", without the line when it is 0,
  // then a "FILE:LINE: note: MESSAGE" line for each note.
  wxString Format() const;
  static const char* SeverityName(Severity severity);
};

}  // namespace kxtool

#endif  // KXTOOL_FINDING_H
