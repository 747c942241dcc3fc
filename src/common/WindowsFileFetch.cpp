/*
 * Keeps files as Win32 handles, which callers see only as the interface's Handle and which Native
 * turns back before each call that needs one. Except for IsDirectory, each method returns 0 or an
 * errno value. A handle comes from Open for reading or from Create for writing, and stays open
 * until the caller passes it to Close. Output arguments are set only on success.
 */
#if defined(_WIN32)

#include "common/WindowsFileFetch.h"

#include <windows.h>

#include <cerrno>

namespace kxz {

namespace {

HANDLE Native(FileFetch::Handle file) { return reinterpret_cast<HANDLE>(file); }

// The errno value of the last failed call, never 0.
int LastError() {
  // Has to run straight after the failed call, since another Win32 call in between may replace the
  // thread's error code.
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}

}  // namespace

int WindowsFileFetch::Open(const wxString& path, Handle* file) {
  // CreateFileW would refuse a directory with access denied, which LastError would turn into
  // EACCES instead of EISDIR.
  if (IsDirectory(path)) return EISDIR;
  const HANDLE h =
      ::CreateFileW(path.wc_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  *file = reinterpret_cast<Handle>(h);
  return 0;
}

int WindowsFileFetch::Create(const wxString& path, Handle* file) {
  const HANDLE h = ::CreateFileW(path.wc_str(), GENERIC_WRITE, 0, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  *file = reinterpret_cast<Handle>(h);
  return 0;
}

int WindowsFileFetch::Read(Handle file, void* buffer, size_t size,
                           size_t* got) {
  DWORD n = 0;
  // ReadFile takes a 32-bit count, so one call asks for at most 1 GiB. The caller must go by *got,
  // which is 0 at the end of the file.
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (!::ReadFile(Native(file), buffer, want, &n, nullptr)) return LastError();
  *got = n;
  return 0;
}

int WindowsFileFetch::Write(Handle file, const void* data, size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    DWORD n = 0;
    const DWORD want =
        size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!::WriteFile(Native(file), next, want, &n, nullptr)) {
      return LastError();
    }
    if (n == 0) return ENOSPC;
    next += n;
    size -= n;
  }
  return 0;
}

int WindowsFileFetch::Flush(Handle file) {
  return ::FlushFileBuffers(Native(file)) ? 0 : LastError();
}

int WindowsFileFetch::Close(Handle file) {
  return ::CloseHandle(Native(file)) ? 0 : LastError();
}

int WindowsFileFetch::Replace(const wxString& from, const wxString& to) {
  // Without MOVEFILE_COPY_ALLOWED the move fails when the two paths are on different volumes.
  return ::MoveFileExW(from.wc_str(), to.wc_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : LastError();
}

int WindowsFileFetch::Remove(const wxString& path) {
  return ::DeleteFileW(path.wc_str()) ? 0 : LastError();
}

bool WindowsFileFetch::IsDirectory(const wxString& path) {
  const DWORD attributes = ::GetFileAttributesW(path.wc_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without this test a missing path would pass for a
  // directory.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace kxz

#endif  // _WIN32
