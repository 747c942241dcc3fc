// The paths that differ between Windows and the other systems: where the
// configuration share is reached, and how the files of a download are
// named. The file operations of a download are FileFetch's.
#ifndef KXZ_COMMON_FILESYSTEM_H
#define KXZ_COMMON_FILESYSTEM_H

#include <wx/string.h>

namespace kxz {

class FileSystem {
 public:
  // \\<host>\Config on Windows, /mnt/<host>/Config elsewhere.
  static wxString DefaultShareDirectory(const wxString& host);

  // The file `name` in `directory`, joined by wx's path rules with the
  // system's separator: the master copy and the local copy as the download
  // reads and writes them. It names the file LoadPath names, also when the
  // directory is empty (the root).
  static wxString InDirectory(const wxString& directory, const wxString& name);

  // directory/name on every system: the local copy as the load reads it and
  // reports it to the load observer, so that a report names the file alike
  // everywhere. Windows takes "/" as a separator too.
  static wxString LoadPath(const wxString& directory, const wxString& name);
};

}  // namespace kxz

#endif  // KXZ_COMMON_FILESYSTEM_H
