#if !defined(_WIN32)

#include "common/PosixFileFetch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kxz {

namespace {

int Descriptor(FileFetch::Handle file) { return static_cast<int>(file); }

// The error of a call that failed, never 0: a failure stays a failure even
// where the C library leaves errno unset.
int LastError() { return errno != 0 ? errno : EIO; }

}  // namespace

int PosixFileFetch::Open(const wxString& path, Handle* file) {
  const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  struct stat status;
  int error = 0;
  if (::fstat(fd, &status) != 0) {
    error = LastError();
  } else if (S_ISDIR(status.st_mode)) {
    error = EISDIR;
  }
  if (error != 0) {
    ::close(fd);
    return error;
  }
  *file = fd;
  return 0;
}

int PosixFileFetch::Create(const wxString& path, Handle* file) {
  // 0666 less the umask: the local copy gets the permissions any file of
  // the user gets.
  const int fd =
      ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return LastError();
  *file = fd;
  return 0;
}

int PosixFileFetch::Read(Handle file, void* buffer, size_t size, size_t* got) {
  for (;;) {
    const ssize_t n = ::read(Descriptor(file), buffer, size);
    if (n >= 0) {
      *got = static_cast<size_t>(n);
      return 0;
    }
    if (errno != EINTR) return LastError();
  }
}

int PosixFileFetch::Write(Handle file, const void* data, size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(Descriptor(file), next, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // A write that takes nothing would never end; it is a full disk.
    if (n == 0) return ENOSPC;
    next += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

int PosixFileFetch::Flush(Handle file) {
  return ::fsync(Descriptor(file)) == 0 ? 0 : LastError();
}

int PosixFileFetch::Close(Handle file) {
  // Linux frees the descriptor even when close fails, so it is not retried.
  return ::close(Descriptor(file)) == 0 ? 0 : LastError();
}

int PosixFileFetch::Replace(const wxString& from, const wxString& to) {
  return std::rename(from.fn_str(), to.fn_str()) == 0 ? 0 : LastError();
}

int PosixFileFetch::Remove(const wxString& path) {
  return ::unlink(path.fn_str()) == 0 ? 0 : LastError();
}

bool PosixFileFetch::IsDirectory(const wxString& path) {
  struct stat status;
  return ::stat(path.fn_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace kxz

#endif  // !_WIN32
