#include "common/FileSystem.h"

#if defined(_WIN32)
#include <windows.h>
// windows.h makes ReplaceFile a macro for the Win32 function.
#undef ReplaceFile
#else
#include <stdio.h>
#include <sys/stat.h>
#endif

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

bool FileSystem::ReplaceFile(const wxString& from, const wxString& to) {
  return ::MoveFileExW(from.wc_str(), to.wc_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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

bool FileSystem::ReplaceFile(const wxString& from, const wxString& to) {
  // The temporary file is created private; the local copy gets the usual
  // permissions of a configuration file.
  ::chmod(from.fn_str(), 0644);
  return ::rename(from.fn_str(), to.fn_str()) == 0;
}

#endif

wxString FileSystem::LoadPath(const wxString& directory, const wxString& name) {
  return directory + "/" + name;
}

}  // namespace kxz
