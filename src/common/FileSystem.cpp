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
  return wxFileName(directory, name).GetFullPath();
}

wxString FileSystem::LoadPath(const wxString& directory, const wxString& name) {
  return directory + "/" + name;
}

}  // namespace kxz
