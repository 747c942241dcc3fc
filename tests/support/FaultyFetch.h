// A file fetch that does what the system's does, except that the Nth call of
// one chosen step fails with a chosen errno value. Installed for the
// object's lifetime.
#ifndef KXZ_TESTS_FAULTYFETCH_H
#define KXZ_TESTS_FAULTYFETCH_H

#include "common/FileFetch.h"

class FaultyFetch : public kxz::FileFetch {
 public:
  FaultyFetch();
  ~FaultyFetch() override;
  FaultyFetch(const FaultyFetch&) = delete;
  FaultyFetch& operator=(const FaultyFetch&) = delete;

  // From now on the nth call (1 for the next) of step fails with error. A
  // failing write first writes half of its bytes, as a disk that fills up
  // part-way does.
  void FailAt(Step step, int nth, int error);
  // Calls of step since the object was made.
  int Calls(Step step) const { return calls_[step]; }
  // Whether the chosen call came, and so failed.
  bool Failed() const { return failed_; }

  int Open(const wxString& path, Handle* file) override;
  int Create(const wxString& path, Handle* file) override;
  int Read(Handle file, void* buffer, size_t size, size_t* got) override;
  int Write(Handle file, const void* data, size_t size) override;
  int Flush(Handle file) override;
  int Close(Handle file) override;
  int Replace(const wxString& from, const wxString& to) override;
  int Remove(const wxString& path) override;
  bool IsDirectory(const wxString& path) override;

 private:
  // Counts a call of step; its error when this is the one to fail, else 0.
  int Fault(Step step);

  kxz::FileFetch* system_;
  kxz::FileFetch* previous_;
  int calls_[REMOVE + 1] = {};
  Step step_ = OPEN;
  int nth_ = 0;  // 0: nothing fails
  int error_ = 0;
  bool failed_ = false;
};

#endif  // KXZ_TESTS_FAULTYFETCH_H
