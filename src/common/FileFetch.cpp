/*
 * Picks the file operations by platform at compile time; a null g_installed means the system's
 * own, and Install returns Current(), so passing that pointer back restores the earlier behaviour.
 */
#include "common/FileFetch.h"

#if defined(_WIN32)
#include "common/WindowsFileFetch.h"
#else
#include "common/PosixFileFetch.h"
#endif

namespace kxz {

namespace {
FileFetch* g_installed = nullptr;
}

FileFetch::~FileFetch() {}

FileFetch* FileFetch::System() {
#if defined(_WIN32)
  static WindowsFileFetch system;
#else
  static PosixFileFetch system;
#endif
  return &system;
}

FileFetch* FileFetch::Current() { return g_installed ? g_installed : System(); }

FileFetch* FileFetch::Install(FileFetch* fetch) {
  FileFetch* previous = Current();
  g_installed = fetch;
  return previous;
}

}  // namespace kxz
