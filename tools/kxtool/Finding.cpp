/*
 * Turns a finding into one line of text, such as "a.xml:12: warning: text [code]", without ":12"
 * when the line is not positive.
 */
#include "Finding.h"

namespace kxtool {

const char* Finding::SeverityName(Severity severity) {
  switch (severity) {
    case NOTE: return "note";
    case WARNING: return "warning";
    case ERROR: break;
  }
  return "error";
}

wxString Finding::Format() const {
  wxString where = file;
  if (line > 0) where += wxString::Format(":%d", line);
  return where + ": " + SeverityName(severity) + ": " + message + " [" + code +
         "]";
}

}  // namespace kxtool
