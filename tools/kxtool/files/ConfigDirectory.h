// The local configuration directory that kxtool works on: the names of the
// three files of a configuration number, and the numbers that have files.
#ifndef KXTOOL_CONFIGDIRECTORY_H
#define KXTOOL_CONFIGDIRECTORY_H

#include <set>

#include <wx/string.h>

namespace kxtool {

// The three files of a configuration, in the order the library loads them.
enum FileKind { SWITCHING, MCR, CHAINS };
const int kFileKinds = 3;

class ConfigDirectory {
 public:
  // The directory as given, without trailing separators, which is how the
  // control-system client reports it.
  explicit ConfigDirectory(const wxString& path);

  const wxString& Path() const { return path_; }
  bool Exists() const;

  // "kxziziziro_mcr_007.xml": the number with at least three digits.
  static wxString FileName(FileKind kind, unsigned long number);
  // Path() + "/" + FileName: the name the library loads and reports.
  wxString FilePath(FileKind kind, unsigned long number) const;
  bool HasFile(FileKind kind, unsigned long number) const;

  // Every number that at least one file of the directory is named after.
  // Names that no number gives ("kxziziziro_01.xml") do not count.
  std::set<unsigned long> Numbers() const;
  // The number of a file name of that kind, when the library would form
  // exactly that name for it ("kxziziziro_mcr_007.xml" gives 7).
  static bool NumberOf(const wxString& name, FileKind kind,
                       unsigned long* number);

  static const char* KindName(FileKind kind);  // "switching", "mcr", "chains"

 private:
  wxString path_;
};

}  // namespace kxtool

#endif  // KXTOOL_CONFIGDIRECTORY_H
