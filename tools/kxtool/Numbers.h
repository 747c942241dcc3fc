// The two ways the configuration files write numbers, as kxtool needs them
// to find the element behind a loaded object and to explain a skip. The
// library's own readers are internal; these follow the same rules.
#ifndef KXTOOL_NUMBERS_H
#define KXTOOL_NUMBERS_H

#include <wx/string.h>

namespace kxtool {

class Numbers {
 public:
  // Leading white space, an optional sign (minus negates modulo 2^32), then
  // decimal digits and nothing after them, within 32 bits.
  static bool ReadStrict(const wxString& text, unsigned long* value);

  // The value of the leading number: 0 without leading digits, 4294967295
  // when it does not fit. *rest, when given, receives what follows the
  // digits, and *overflow whether the number was cut to 4294967295.
  static unsigned long ReadLenient(const wxString& text,
                                   wxString* rest = nullptr,
                                   bool* overflow = nullptr);

  // True when the text holds only white space (or nothing).
  static bool IsBlank(const wxString& text);
  // The text without any white space.
  static wxString WithoutSpace(const wxString& text);
  // The text as a quoted literal with line breaks and tabs escaped, so that
  // a value lost to white space can be seen: "4\n  ".
  static wxString Quote(const wxString& text);
};

}  // namespace kxtool

#endif  // KXTOOL_NUMBERS_H
