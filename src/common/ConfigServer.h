/// \file
/// Where the configuration files are fetched from: the host of the
/// configuration server and the directory through which its "Config" share
/// is reached. One setting serves the switching, MCR and chains files.
#ifndef KXZ_COMMON_CONFIGSERVER_H
#define KXZ_COMMON_CONFIGSERVER_H

#include <wx/string.h>

#include "common/Export.h"

/// Static settings, read at every download; set them on the application's
/// thread before downloading.
class KXZ_API ConfigServer {
 public:
  /** @{ */
  /// The server's host; "nwsconfig" until set.
  static void SetHost(const wxString& host);
  static wxString GetHost();
  /** @} */

  /** @{ */
  /// The directory that holds the master copies. The empty text restores
  /// the default: `\\<host>\Config` on Windows, `/mnt/<host>/Config`
  /// elsewhere, where the share is mounted.
  static void SetShareDirectory(const wxString& directory);
  static wxString GetShareDirectory();
  /** @} */
};

#endif  // KXZ_COMMON_CONFIGSERVER_H
