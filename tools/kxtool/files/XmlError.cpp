#include "files/XmlError.h"

#include <cstdio>
#include <string>

#include "files/DiskFiles.h"
#include "files/XmlFile.h"

namespace kxtool {

namespace {

// The length of the UTF-8 sequence at bytes[at], 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF included).
size_t Utf8Length(const std::string& bytes, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned long value = 0;
  unsigned long least = 0;
  if ((lead & 0xe0) == 0xc0) {
    length = 2, value = lead & 0x1f, least = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, value = lead & 0x0f, least = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xc0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3f);
  }
  if (value < least || value > 0x10ffff ||
      (value >= 0xd800 && value <= 0xdfff)) {
    return 0;
  }
  return length;
}

// The value of encoding="..." in the XML declaration; "" without one.
std::string DeclaredEncoding(const std::string& bytes) {
  if (bytes.compare(0, 5, "<?xml") != 0) return std::string();
  const std::string declaration = bytes.substr(0, bytes.find("?>"));
  const size_t name = declaration.find("encoding");
  if (name == std::string::npos) return std::string();
  const size_t quote = declaration.find_first_of("\"'", name);
  if (quote == std::string::npos) return std::string();
  const size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string::npos) return std::string();
  return declaration.substr(quote + 1, end - quote - 1);
}

bool IsUtf8Name(const std::string& encoding) {
  wxString name = wxString::FromAscii(encoding.c_str()).Lower();
  name.Replace("-", "");
  name.Replace("_", "");
  return name == "utf8";
}

}  // namespace

wxString XmlError::EncodingHint(const std::string& bytes, int line) {
  const std::string encoding = DeclaredEncoding(bytes);
  if (!encoding.empty() && !IsUtf8Name(encoding)) return wxString();
  int at_line = 1;
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = Utf8Length(bytes, at);
    if (length > 0) {
      if (bytes[at] == '\n') ++at_line;
      at += length;
      continue;
    }
    // An earlier mistake of another kind is what the parser stopped at.
    if (line > 0 && at_line != line) return wxString();
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X",
                  static_cast<unsigned char>(bytes[at]));
    return wxString::Format("; byte %s on line %d is not UTF-8, ", byte,
                            at_line) +
           (encoding.empty()
                ? wxString("and without an encoding declaration the file is "
                           "read as UTF-8")
                : "but the file declares encoding=\"" +
                      wxString::FromAscii(encoding.c_str()) + "\"") +
           " (for Latin-1 text, declare encoding=\"ISO-8859-1\" or save the "
           "file as UTF-8)";
  }
  return wxString();
}

wxString XmlError::Describe(const wxString& path, const XmlFile& file) {
  // A file that cannot be read again simply gets no hint.
  std::string bytes;
  DiskFiles().Read(path, &bytes);
  return "cannot be read as XML: " + file.Error() +
         EncodingHint(bytes, file.ErrorLine());
}

}  // namespace kxtool
