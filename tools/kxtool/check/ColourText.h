// The colour texts of the files (class and page colours), which the library
// stores as written and applications hand to their toolkit. Only "#rrggbb"
// reads as one colour everywhere: wxColour reads "#2a6fbz" as #02a6fb and
// names such as "green" only where its colour database has them.
#ifndef KXTOOL_COLOURTEXT_H
#define KXTOOL_COLOURTEXT_H

#include <wx/string.h>

#include "check/Finding.h"

class wxXmlNode;

namespace kxtool {

class ColourText {
 public:
  // "#" and six hexadecimal digits, in either case, nothing around them.
  static bool IsReadable(const wxString& text);
  // "colour "green" is not a colour of the form #rrggbb, ..." for a text
  // that is not readable; the empty text reads as no colour at all.
  static wxString Problem(const wxString& text);
  // The bad-colour finding of element in the file at path: "<page> "1"
  // "Studios": colour ...", with subject naming the element by its keys.
  static Finding BadColour(const wxString& path, const wxXmlNode& element,
                           const wxString& subject, const wxString& text);
};

}  // namespace kxtool

#endif  // KXTOOL_COLOURTEXT_H
