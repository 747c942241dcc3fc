#include "files/FileUri.h"

#include <string.h>

#include <string>

#include <wx/filename.h>

namespace kxtool {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
         c == '~' || c == '/';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Each byte outside the unreserved set becomes "%" and two hex digits, so "é", the bytes C3 A9,
// becomes "%C3%A9". The unsigned char keeps the shift below from giving a negative index.
wxString FileUri::Encode(const wxString& relative) {
  wxString slashed = relative;
  slashed.Replace("\\", "/");
  const std::string utf8(slashed.utf8_str().data());
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return wxString::FromUTF8(out.c_str());
}

wxString FileUri::FromPath(const wxString& path) {
  wxFileName name(path);
  name.MakeAbsolute();
  wxString full = name.GetFullPath();
  full.Replace("\\", "/");
  // A drive letter would otherwise be read as the URI's host.
  if (!full.StartsWith("/")) full = "/" + full;
  wxString uri = "file://" + Encode(full);
  // The drive's colon ("/C%3A/") stays as written, as editors send it.
  const size_t drive = strlen("file:///C");
  if (full.length() > 2 && full[2] == ':') uri.replace(drive, 3, ":");
  return uri;
}

bool FileUri::ToPath(const wxString& uri, wxString* path) {
  wxString rest;
  if (!uri.Lower().StartsWith("file://")) return false;
  rest = uri.Mid(7);
  // A host (file://host/path) other than none or localhost is not local.
  const size_t slash = rest.find('/');
  if (slash == wxString::npos) return false;
  const wxString host = rest.Left(slash);
  if (!host.empty() && host.Lower() != "localhost") return false;
  const std::string utf8(rest.Mid(slash).utf8_str().data());
  std::string bytes;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    // A "%" with fewer than two characters after it is kept as it is, while "%zz" makes the whole
    // URI fail.
    if (c == '%' && i + 2 < utf8.size()) {
      const int high = HexValue(utf8[i + 1]);
      const int low = HexValue(utf8[i + 2]);
      if (high < 0 || low < 0) return false;
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += c;
    }
  }
  wxString decoded = wxString::FromUTF8(bytes.c_str(), bytes.size());
  // FromUTF8 gives an empty string for bytes that are not UTF-8, which is told here from a text
  // that really is empty.
  if (decoded.empty() && !bytes.empty()) return false;
  // "/C:/dir" is the Windows path "C:/dir".
  if (decoded.length() > 2 && decoded[0] == '/' && decoded[2] == ':') {
    decoded = decoded.Mid(1);
  }
  *path = decoded;
  return true;
}

}  // namespace kxtool
