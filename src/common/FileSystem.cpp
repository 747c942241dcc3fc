#include "common/FileSystem.h"

#include <wx/filename.h>

namespace kxz {

wxString FileSystem::DefaultShareDirectory(const wxString& host) {
#if defined(_WIN32)
  return "\\\\" + host + "\\Config";
#else
  return "/mnt/" + host + "/Config";
#endif
}

wxString FileSystem::InDirectory(const wxString& directory,
                                 const wxString& name) {
  // wxFileName takes an empty directory for the current one; the load path
  // makes it the root, and the download must write the file the load reads.
  if (directory.empty()) return wxString(wxFILE_SEP_PATH) + name;
  return wxFileName(directory, name).GetFullPath();
}

wxString FileSystem::LoadPath(const wxString& directory, const wxString& name) {
  return directory + "/" + name;
}

}  // namespace kxz
