// file:// URIs of local paths, as editors and SARIF name files: absolute,
// with "/" separators and every byte outside the unreserved set and "/"
// percent-encoded as UTF-8; a Windows drive is written as "/C:/".
#ifndef KXTOOL_FILEURI_H
#define KXTOOL_FILEURI_H

#include <wx/string.h>

namespace kxtool {

class FileUri {
 public:
  // The URI of path, made absolute against the current directory first.
  static wxString FromPath(const wxString& path);
  // The local path of a file:// URI; false for another scheme or a URI that
  // does not decode to UTF-8.
  static bool ToPath(const wxString& uri, wxString* path);
  // A relative path as a URI reference: "sub dir/a.xml" is "sub%20dir/a.xml".
  static wxString Encode(const wxString& relative);
};

}  // namespace kxtool

#endif  // KXTOOL_FILEURI_H
