// Why a configuration file cannot be used, in words for its author: that it
// cannot be read (and why), that it is empty, that its bytes are in another
// encoding than its declaration says, or where and how its XML is broken,
// naming the elements and lines involved and what to write instead.
#ifndef KXTOOL_XMLERROR_H
#define KXTOOL_XMLERROR_H

#include <string>

#include <wx/string.h>

namespace kxtool {

class XmlError {
 public:
  struct Diagnosis {
    const char* code;  // a finding code: cannot-read, empty-file, ...
    wxString message;  // a sentence without the file's name
    int line;          // 0 when it concerns the whole file
  };

  // For a file that the library's parser refused.
  static Diagnosis Diagnose(const wxString& path);
  // For the bytes of a file that the parser refused.
  static Diagnosis OfBytes(const std::string& bytes);

  // The hint about bytes that are not UTF-8 in a file read as UTF-8, ""
  // when it does not apply: bytes holds the whole file, line is where the
  // parser stopped (0 when it did not say).
  static wxString EncodingHint(const std::string& bytes, int line);
};

}  // namespace kxtool

#endif  // KXTOOL_XMLERROR_H
