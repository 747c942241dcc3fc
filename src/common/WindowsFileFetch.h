// The file fetch on Windows, through the Win32 file API; system errors are
// mapped onto errno values.
#ifndef KXZ_COMMON_WINDOWSFILEFETCH_H
#define KXZ_COMMON_WINDOWSFILEFETCH_H

#include "common/FileFetch.h"

namespace kxz {

class WindowsFileFetch : public FileFetch {
 public:
  int Open(const wxString& path, Handle* file) override;
  int Create(const wxString& path, Handle* file) override;
  int Read(Handle file, void* buffer, size_t size, size_t* got) override;
  int Write(Handle file, const void* data, size_t size) override;
  int Flush(Handle file) override;
  int Close(Handle file) override;
  int Replace(const wxString& from, const wxString& to) override;
  int Remove(const wxString& path) override;
  bool IsDirectory(const wxString& path) override;
};

}  // namespace kxz

#endif  // KXZ_COMMON_WINDOWSFILEFETCH_H
