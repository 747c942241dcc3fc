/*
 * Rewrites text character by character for comparing values and showing them in messages.
 */
#include "Numbers.h"
#include <kxzizizirolib.h>

namespace kxtool {

wxString Numbers::WithoutSpace(const wxString& text) {
  wxString result;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!NumberText::IsSpace(*c)) result += *c;
  }
  return result;
}

// Backslashes and quotes are escaped too, so a backslash typed before an n reads differently from
// a real line break.
wxString Numbers::Quote(const wxString& text) {
  wxString result = "\"";
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c == '\n') {
      result += "\\n";
    } else if (*c == '\r') {
      result += "\\r";
    } else if (*c == '\t') {
      result += "\\t";
    } else if (*c == '"' || *c == '\\') {
      result += '\\';
      result += *c;
    } else {
      result += *c;
    }
  }
  return result + "\"";
}

}  // namespace kxtool
