// Why a configuration file cannot be read as XML, in words for its author:
// the parser's reason, and, when the bytes it stopped at are not UTF-8 in a
// file read as UTF-8, what the file's encoding declaration says.
#ifndef KXTOOL_XMLERROR_H
#define KXTOOL_XMLERROR_H

#include <string>

#include <wx/string.h>

namespace kxtool {

class XmlFile;

class XmlError {
 public:
  // "cannot be read as XML: REASON", with the hint when it applies; file
  // is path after a failed Load.
  static wxString Describe(const wxString& path, const XmlFile& file);

  // The hint alone, "" when it does not apply: bytes holds the whole file,
  // line is where the parser stopped (0 when it did not say).
  static wxString EncodingHint(const std::string& bytes, int line);
};

}  // namespace kxtool

#endif  // KXTOOL_XMLERROR_H
