#include "common/FileSystem.h"

namespace kxz {

#if defined(_WIN32)

wxString FileSystem::DefaultShareDirectory(const wxString& host) {
  return "\\\\" + host + "\\Config";
}

wxString FileSystem::SharePath(const wxString& directory,
                               const wxString& name) {
  return directory + "\\" + name;
}

wxString FileSystem::DownloadPath(const wxString& directory,
                                  const wxString& name) {
  return directory + "\\" + name;
}

#else

wxString FileSystem::DefaultShareDirectory(const wxString& host) {
  return "/mnt/" + host + "/Config";
}

wxString FileSystem::SharePath(const wxString& directory,
                               const wxString& name) {
  return directory + "/" + name;
}

wxString FileSystem::DownloadPath(const wxString& directory,
                                  const wxString& name) {
  return directory + "/" + name;
}

#endif

wxString FileSystem::LoadPath(const wxString& directory, const wxString& name) {
  return directory + "/" + name;
}

}  // namespace kxz
