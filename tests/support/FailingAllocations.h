// The test program's replacement of the global operator new and delete:
// every allocation is counted, and an armed object makes the Nth allocation
// from its arming on fail, as a machine out of memory does. Only the Nth
// fails; the unwinding after it allocates normally.
//
// What is allocated while armed is left out of LeakSanitizer's report, as wx
// leaks what it has parsed when an allocation fails inside its parse; the
// tests compare Live() before and after instead.
#ifndef KXZ_TESTS_FAILINGALLOCATIONS_H
#define KXZ_TESTS_FAILINGALLOCATIONS_H

#include <stddef.h>

class FailingAllocations {
 public:
  // The nth allocation made during the object's lifetime, 1 for the first,
  // throws std::bad_alloc (the nothrow forms give null).
  explicit FailingAllocations(size_t nth);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  // Whether the nth allocation came, and so failed.
  bool Failed() const;
  // Whether a function whose mangled name holds marker was on the stack of
  // the failed allocation; false when none failed.
  bool FailedInside(const char* marker) const;

  // Blocks allocated and not yet freed, process-wide.
  static long Live();
  // Whether Live() counts every block. On Windows each DLL allocates and
  // frees through the operator new of its own C++ runtime, and a block made
  // on one side and freed on the other moves the count: there the tests
  // check what a failed load leaves, not the count.
  static bool SeesEveryBlock();
};

#endif  // KXZ_TESTS_FAILINGALLOCATIONS_H
