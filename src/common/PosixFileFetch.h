// The file fetch on POSIX systems, through the C library's descriptors.
#ifndef KXZ_COMMON_POSIXFILEFETCH_H
#define KXZ_COMMON_POSIXFILEFETCH_H

#include "common/FileFetch.h"

namespace kxz {

class PosixFileFetch : public FileFetch {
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

#endif  // KXZ_COMMON_POSIXFILEFETCH_H
