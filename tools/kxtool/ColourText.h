// The colour texts of the files (class and page colours), which the library
// stores as written and applications hand to their toolkit. Only "#rrggbb"
// reads as one colour everywhere: wxColour reads "#2a6fbz" as #02a6fb and
// names such as "green" only where its colour database has them.
#ifndef KXTOOL_COLOURTEXT_H
#define KXTOOL_COLOURTEXT_H

#include <wx/string.h>

namespace kxtool {

class ColourText {
 public:
  // "#" and six hexadecimal digits, in either case, nothing around them.
  static bool IsReadable(const wxString& text);
  // "colour "green" is not a colour of the form #rrggbb, ..." for a text
  // that is not readable; the empty text reads as no colour at all.
  static wxString Problem(const wxString& text);
};

}  // namespace kxtool

#endif  // KXTOOL_COLOURTEXT_H
