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

// Wide literals: a narrow one goes through the C library's locale conversion
// each time, and a display of a large set quotes every name in it.
wxString Numbers::Quote(const wxString& text) {
  wxString result(L'"');
  result.reserve(text.length() + 2);
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c == '\n') {
      result += L"\\n";
    } else if (*c == '\r') {
      result += L"\\r";
    } else if (*c == '\t') {
      result += L"\\t";
    } else if (*c == '"' || *c == '\\') {
      result += L'\\';
      result += *c;
    } else {
      result += *c;
    }
  }
  result += L'"';
  return result;
}

}  // namespace kxtool
