// Where the checker reads the texts of a set: the files on disk, or texts
// that an editor holds unsaved.
#ifndef KXTOOL_TEXTSOURCE_H
#define KXTOOL_TEXTSOURCE_H

#include <string>

#include <wx/string.h>

namespace kxtool {

// Paths are the files' names as the user gives them (ConfigDirectory's
// FilePath), which findings keep whatever the texts come from.
class TextSource {
 public:
  virtual ~TextSource() = default;

  // Anything of that name: a text, or a file, even one that cannot be read.
  virtual bool Has(const wxString& path) const = 0;
  // The whole text as bytes; false when there is none or it cannot be read.
  virtual bool Read(const wxString& path, std::string* bytes) const = 0;
  // Whether the text is the file on disk, which the library can then load
  // itself.
  virtual bool OnDisk(const wxString& path) const = 0;
};

}  // namespace kxtool

#endif  // KXTOOL_TEXTSOURCE_H
