/*
 * Decides whether a colour text has the one accepted form and words the finding for a text that
 * does not. Problem and BadColour do not test the text themselves, so a caller asks IsReadable
 * first and calls them only when it says no.
 */
#include "check/ColourText.h"

#include <wx/xml/xml.h>

#include "files/Numbers.h"

namespace kxtool {

bool ColourText::IsReadable(const wxString& text) {
  // The length is tested first, so text[0] is not read from an empty string; "#fff", of length 4,
  // also fails here.
  if (text.length() != 7 || text[0] != '#') return false;
  for (size_t i = 1; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
          (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

wxString ColourText::Problem(const wxString& text) {
  const wxString what = text.empty()
                            ? wxString("has no colour")
                            : "colour " + Numbers::Quote(text) +
                                  " is not a colour of the form #rrggbb";
  return what +
         ", so an application draws its own fallback or, as wxColour "
         "may, some other colour";
}

Finding ColourText::BadColour(const wxString& path, const wxXmlNode& element,
                              const wxString& subject, const wxString& text) {
  Finding finding;
  finding.file = path;
  finding.line = element.GetLineNumber();
  finding.code = "bad-colour";
  finding.message =
      "<" + element.GetName() + "> " + subject + ": " + Problem(text);
  return finding;
}

}  // namespace kxtool
