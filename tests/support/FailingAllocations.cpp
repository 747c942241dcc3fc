/*
 * Routes every replaced form of new and delete through Allocate and Release, which keep the count
 * of live blocks, while Fails decides whether the current request is refused. The counters are
 * global and each new object resets them, so objects must not overlap. The live count is not reset
 * and has meaning only as a difference.
 */
#include "FailingAllocations.h"

#if !defined(_WIN32)
#include <execinfo.h>
#endif

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KXZ_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KXZ_LSAN 1
#endif
#endif
#if defined(KXZ_LSAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::atomic<long> g_live(0);
std::atomic<size_t> g_count(0);
size_t g_nth = 0;  // 0: nothing fails
bool g_armed = false;
bool g_failed = false;

#if !defined(_WIN32)
// The stack of the failed allocation, taken when it fails and read later,
// as reading names allocates.
void* g_frames[64];
int g_depth = 0;
#endif

// True when this allocation is the one to fail.
bool Fails() {
  if (!g_armed) return false;
  const size_t count = ++g_count;
  // The atomic increment gives each request its own number, so exactly one can match. Counting
  // starts at 1, so an nth of 0 matches nothing.
  if (count != g_nth) return false;
  g_failed = true;
#if !defined(_WIN32)
  g_depth = backtrace(g_frames, 64);
#endif
  return true;
}

void* Allocate(size_t size) {
  // malloc may return null for size 0, which would look like a failed allocation.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block) ++g_live;
  return block;
}

void Release(void* block) {
  if (!block) return;
  --g_live;
  std::free(block);
}

}  // namespace

FailingAllocations::FailingAllocations(size_t nth) {
  g_count = 0;
  g_nth = nth;
  g_failed = false;
#if !defined(_WIN32)
  g_depth = 0;
#endif
  // Armed last, so no allocation is counted against a half-set state.
  g_armed = true;
#if defined(KXZ_LSAN)
  __lsan_disable();
#endif
}

FailingAllocations::~FailingAllocations() {
  g_armed = false;
#if defined(KXZ_LSAN)
  __lsan_enable();
#endif
}

bool FailingAllocations::Failed() const { return g_failed; }

bool FailingAllocations::FailedInside(const char* marker) const {
#if defined(_WIN32)
  // A DLL's allocations go to the operator new of its own C++ runtime, so
  // none made inside wx's DLLs fails here.
  (void)marker;
  return false;
#else
  if (!g_failed) return false;
  char** names = backtrace_symbols(g_frames, g_depth);
  if (!names) return false;
  bool found = false;
  for (int i = 0; i < g_depth && !found; ++i) {
    found = std::strstr(names[i], marker) != nullptr;
  }
  // The names are one block from malloc that Live() never counted, so it must not go through
  // Release.
  std::free(names);
  return found;
#endif
}

long FailingAllocations::Live() { return g_live; }

bool FailingAllocations::SeesEveryBlock() {
#if defined(_WIN32)
  return false;
#else
  return true;
#endif
}

void* operator new(size_t size) {
  void* block = Fails() ? nullptr : Allocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

// Forwards to the single form, so an array counts as one request.
void* operator new[](size_t size) { return operator new(size); }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return Fails() ? nullptr : Allocate(size);
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
