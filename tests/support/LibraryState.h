// The library's process-wide state as a program finds it at its start: the
// switching, MCR and chains stores empty, the control-system client reset,
// ConfigServer's host and share directory at their defaults, no load
// observer. An object puts it so when made and again when it goes, so that
// a test or a fuzz input neither sees what an earlier one left nor leaves
// anything behind. The switching store's source classes outlive it, as they
// outlive Clear.
#ifndef KXZ_TESTS_SUPPORT_LIBRARYSTATE_H
#define KXZ_TESTS_SUPPORT_LIBRARYSTATE_H

class LibraryState {
 public:
  LibraryState() { Reset(); }
  ~LibraryState() { Reset(); }
  LibraryState(const LibraryState&) = delete;
  LibraryState& operator=(const LibraryState&) = delete;

  static void Reset();
};

#endif  // KXZ_TESTS_SUPPORT_LIBRARYSTATE_H
