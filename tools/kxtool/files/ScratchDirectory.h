// A directory of the engine's own, made in the system's temporary folder
// and removed with everything in it when the object goes: where the
// library's loads read texts that are not files on disk.
#ifndef KXTOOL_SCRATCHDIRECTORY_H
#define KXTOOL_SCRATCHDIRECTORY_H

#include <string>

#include <wx/string.h>

namespace kxtool {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Empty when no directory could be made.
  const wxString& Path() const { return path_; }
  // Writes the bytes as the file name inside the directory; false when it
  // cannot.
  bool Write(const wxString& name, const std::string& bytes) const;

 private:
  wxString path_;
};

}  // namespace kxtool

#endif  // KXTOOL_SCRATCHDIRECTORY_H
