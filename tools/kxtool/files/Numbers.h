// Text helpers for explaining numbers as the files write them; the numbers
// themselves are read with the library's NumberText, as the loaders do.
#ifndef KXTOOL_NUMBERS_H
#define KXTOOL_NUMBERS_H

#include <set>

#include <wx/string.h>

namespace kxtool {

class Numbers {
 public:
  // The text without any white space (NumberText::IsSpace).
  static wxString WithoutSpace(const wxString& text);
  // The text as a quoted literal with line breaks and tabs escaped, so that
  // a value lost to white space can be seen: "4\n  ".
  static wxString Quote(const wxString& text);
  // The number in decimal, zero-padded to width digits. Without the
  // printf machinery of wxString::Format, which dominates building the
  // tree of a large set.
  static wxString Decimal(unsigned long number, size_t width = 0);
  // The numbers ascending, a run of three or more as a range: "1, 4-6".
  static wxString Ranges(const std::set<unsigned long>& numbers);
};

}  // namespace kxtool

#endif  // KXTOOL_NUMBERS_H
