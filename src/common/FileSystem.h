// Everything that differs between Windows and the other systems: path
// separators, where the configuration share is reached, and replacing a file
// in one step.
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
  static wxString DownloadPath(const wxString& directory, const wxString& name);

  // The local copy as the load reads it: directory/name everywhere.
  static wxString LoadPath(const wxString& directory, const wxString& name);

  // Moves from over to, replacing an existing to in one step, so that a
  // reader sees either the old file or the new one, never a mixture.
  static bool ReplaceFile(const wxString& from, const wxString& to);
};

}  // namespace kxz

#endif  // KXZ_COMMON_FILESYSTEM_H
