/*
 * Makes a directory under a name built from the process id, a counter and a random number, trying
 * up to 100 names. If none can be made the path stays empty, which Write and the destructor both
 * check before they touch the disk.
 */
#include "files/ScratchDirectory.h"

#include <cstdlib>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace kxtool {

ScratchDirectory::ScratchDirectory() {
  // Making a directory fails when it exists, so the first name that can be
  // made is this object's alone.
  static unsigned long made = 0;
  wxLogNull quiet;
  const wxString base = wxFileName::GetTempDir();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const wxString name = wxString::Format(
        "kxtool-%lu-%lu-%d", wxGetProcessId(), ++made, std::rand());
    const wxString path = wxFileName(base, name).GetFullPath();
    if (wxFileName::Mkdir(path, 0700)) {
      path_ = path;
      return;
    }
  }
}

ScratchDirectory::~ScratchDirectory() {
  wxLogNull quiet;
  if (!path_.empty()) wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

bool ScratchDirectory::Write(const wxString& name,
                             const std::string& bytes) const {
  if (path_.empty()) return false;
  wxLogNull quiet;
  wxFFile out;
  if (!out.Open(wxFileName(path_, name).GetFullPath(), "wb")) return false;
  const bool written =
      bytes.empty() || out.Write(bytes.data(), bytes.size()) == bytes.size();
  // Close comes first so that it runs even after a failed write; it also flushes what is buffered,
  // so a full disk may show itself only here.
  return out.Close() && written;
}

}  // namespace kxtool
