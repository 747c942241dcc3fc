// The file operations a download is made of, one call per step, behind an
// interface so that a test can make any one of them fail. Every call
// returns 0 or an errno value (ENOENT, EACCES, ENOSPC, EIO...); the Windows
// form maps its system errors onto these, so the download judges a failure
// the same way on every system.
#ifndef KXZ_COMMON_FILEFETCH_H
#define KXZ_COMMON_FILEFETCH_H

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

namespace kxz {

class FileFetch {
 public:
  // An open file: a descriptor or a system handle, by implementation.
  typedef intptr_t Handle;

  // The calls in the order a download makes them; a test names one to fail.
  enum Step { OPEN, CREATE, READ, WRITE, FLUSH, CLOSE, REPLACE, REMOVE };

  virtual ~FileFetch();

  // Opens an existing file for reading; EISDIR for a directory.
  virtual int Open(const wxString& path, Handle* file) = 0;
  // Creates a file for writing that must not exist yet (else EEXIST).
  virtual int Create(const wxString& path, Handle* file) = 0;
  // Reads up to size bytes; *got is 0 at the end of the file.
  virtual int Read(Handle file, void* buffer, size_t size, size_t* got) = 0;
  // Writes all size bytes or fails.
  virtual int Write(Handle file, const void* data, size_t size) = 0;
  // Puts what was written on the disk.
  virtual int Flush(Handle file) = 0;
  // The handle is gone afterwards, even when closing reports an error.
  virtual int Close(Handle file) = 0;
  // Moves from over to in one step, replacing an existing to: a reader sees
  // the old file or the new one, never a mixture.
  virtual int Replace(const wxString& from, const wxString& to) = 0;
  virtual int Remove(const wxString& path) = 0;
  virtual bool IsDirectory(const wxString& path) = 0;

  // The one a download uses: the system's own unless a test installed
  // another. Install(nullptr) puts the system's back; returns the previous.
  static FileFetch* Current();
  static FileFetch* Install(FileFetch* fetch);
  static FileFetch* System();
};

}  // namespace kxz

#endif  // KXZ_COMMON_FILEFETCH_H
