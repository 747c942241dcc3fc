#include "files/DiskFiles.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace kxtool {

bool DiskFiles::Has(const wxString& path) const {
  // A directory there is a file that cannot be read, not a missing one.
  return wxFileName::Exists(path);
}

bool DiskFiles::Read(const wxString& path, std::string* bytes) const {
  bytes->clear();
  wxLogNull quiet;
  wxFFile in;
  // Not a directory, which opens on some systems and has no length.
  if (!wxFileName::FileExists(path) || !in.Open(path, "rb")) return false;
  const wxFileOffset length = in.Length();
  if (length < 0) return false;
  bytes->resize(static_cast<size_t>(length));
  if (length > 0) bytes->resize(in.Read(&(*bytes)[0], bytes->size()));
  return !in.Error();
}

bool DiskFiles::OnDisk(const wxString&) const { return true; }

}  // namespace kxtool
