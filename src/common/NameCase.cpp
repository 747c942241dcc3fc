#include "common/NameCase.h"

#include <string.h>

namespace {

wxUniChar::value_type Fold(wxUniChar::value_type c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

}  // namespace

bool NameCase::Equal(const wxString& a, const wxString& b) {
  if (a.length() != b.length()) return false;
  wxString::const_iterator j = b.begin();
  for (wxString::const_iterator i = a.begin(); i != a.end(); ++i, ++j) {
    if (Fold((*i).GetValue()) != Fold((*j).GetValue())) return false;
  }
  return true;
}

bool NameCase::Equal(const wxString& written, const char* name) {
  const size_t length = strlen(name);
  if (written.length() != length) return false;
  wxString::const_iterator it = written.begin();
  for (size_t i = 0; i < length; ++i, ++it) {
    if (Fold((*it).GetValue()) != Fold(static_cast<unsigned char>(name[i]))) {
      return false;
    }
  }
  return true;
}

wxString NameCase::Lower(const wxString& text) {
  wxString lower;
  lower.reserve(text.length());
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    lower += wxUniChar(Fold((*it).GetValue()));
  }
  return lower;
}
