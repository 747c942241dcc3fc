/*
 * Stands in for the installed file operations and passes each call on to the system's, except the
 * one chosen by FailAt, which reports the given error. Calls are counted per step from
 * construction on, and destruction puts the previous operations back, so nested objects must end
 * in reverse order.
 */
#include "FaultyFetch.h"

FaultyFetch::FaultyFetch()
    : system_(kxz::FileFetch::System()),
      previous_(kxz::FileFetch::Install(this)) {}

FaultyFetch::~FaultyFetch() { kxz::FileFetch::Install(previous_); }

void FaultyFetch::FailAt(Step step, int nth, int error) {
  step_ = step;
  // Counts from now: after two reads, an nth of 1 picks the third read. Later calls pass again.
  nth_ = calls_[step] + nth;
  error_ = error;
  failed_ = false;
}

int FaultyFetch::Fault(Step step) {
  ++calls_[step];
  if (nth_ == 0 || step != step_ || calls_[step] != nth_) return 0;
  failed_ = true;
  return error_;
}

int FaultyFetch::Open(const wxString& path, Handle* file) {
  const int error = Fault(OPEN);
  return error ? error : system_->Open(path, file);
}

int FaultyFetch::Create(const wxString& path, Handle* file) {
  const int error = Fault(CREATE);
  return error ? error : system_->Create(path, file);
}

int FaultyFetch::Read(Handle file, void* buffer, size_t size, size_t* got) {
  const int error = Fault(READ);
  return error ? error : system_->Read(file, buffer, size, got);
}

int FaultyFetch::Write(Handle file, const void* data, size_t size) {
  const int error = Fault(WRITE);
  if (error == 0) return system_->Write(file, data, size);
  // Half the data still reaches the file, so callers meet a partly written file along with the
  // error.
  system_->Write(file, data, size / 2);
  return error;
}

int FaultyFetch::Flush(Handle file) {
  const int error = Fault(FLUSH);
  return error ? error : system_->Flush(file);
}

int FaultyFetch::Close(Handle file) {
  // The handle goes whatever is reported, as with the system's.
  const int error = Fault(CLOSE);
  const int closed = system_->Close(file);
  return error ? error : closed;
}

int FaultyFetch::Replace(const wxString& from, const wxString& to) {
  const int error = Fault(REPLACE);
  return error ? error : system_->Replace(from, to);
}

int FaultyFetch::Remove(const wxString& path) {
  const int error = Fault(REMOVE);
  return error ? error : system_->Remove(path);
}

bool FaultyFetch::IsDirectory(const wxString& path) {
  // Has no step, so it cannot be made to fail.
  return system_->IsDirectory(path);
}
