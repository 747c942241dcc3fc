// The characters of a wxString, read in place for comparisons and number
// readings. Where wxString keeps wchar_t (the Linux and Windows builds) they
// are its code units behind a pointer; elsewhere its iterators. wxString's
// iterators cost more than the readings done with them.
#ifndef KXZ_COMMON_TEXTUNITS_H
#define KXZ_COMMON_TEXTUNITS_H

#include <wx/string.h>

namespace kxz {

class TextUnits {
 public:
#if wxUSE_UNICODE_WCHAR
  typedef const wchar_t* Iterator;
  static Iterator Begin(const wxString& text) { return text.wx_str(); }
  static Iterator End(const wxString& text) {
    return text.wx_str() + text.length();
  }
  static unsigned Value(wchar_t c) { return static_cast<unsigned>(c); }
#else
  typedef wxString::const_iterator Iterator;
  static Iterator Begin(const wxString& text) { return text.begin(); }
  static Iterator End(const wxString& text) { return text.end(); }
  static unsigned Value(wxUniChar c) { return c.GetValue(); }
#endif

  // Whether text is the ASCII name, a character at a time once fold has
  // been applied to both sides: exact and case-free name matching differ
  // only in fold.
  template <typename Fold>
  static bool Matches(const wxString& text, const char* name, Fold fold) {
    const Iterator end = End(text);
    for (Iterator it = Begin(text); it != end; ++it, ++name) {
      if (*name == '\0' ||
          fold(Value(*it)) != fold(static_cast<unsigned char>(*name)))
        return false;
    }
    return *name == '\0';
  }
};

}  // namespace kxz

#endif  // KXZ_COMMON_TEXTUNITS_H
