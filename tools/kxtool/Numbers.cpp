#include "Numbers.h"

namespace kxtool {

namespace {

bool IsSpace(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

}  // namespace

bool Numbers::IsBlank(const wxString& text) {
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!IsSpace(*c)) return false;
  }
  return true;
}

wxString Numbers::WithoutSpace(const wxString& text) {
  wxString result;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!IsSpace(*c)) result += *c;
  }
  return result;
}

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
