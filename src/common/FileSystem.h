// The paths that differ between Windows and the other systems: separators
// and where the configuration share is reached. The file operations of a
// download are FileFetch's.
#ifndef KXZ_COMMON_FILESYSTEM_H
#define KXZ_COMMON_FILESYSTEM_H

#include <wx/string.h>

namespace kxz {

class FileSystem {
 public:
  // \\<host>\Config on Windows, /mnt/<host>/Config elsewhere.
  static wxString DefaultShareDirectory(const wxString& host);

  // directory + separator + name: the master copy on the share.
  static wxString SharePath(const wxString& directory, const wxString& name);

  // The local copy as the download writes it: directory\name on Windows,
  // directory/name where "/" is the only separator.
  static wxString DownloadPath(const wxString& directory,
                               const wxString& name);

  // The local copy as the load reads it: directory/name everywhere.
  static wxString LoadPath(const wxString& directory, const wxString& name);
};

}  // namespace kxz

#endif  // KXZ_COMMON_FILESYSTEM_H
