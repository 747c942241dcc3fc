// Runs a piece of a test on a thread of its own with a stack of a given
// size, made by wx as on every platform: 1 MB is what Windows gives a
// program's main thread. Header-only, for the library's and kxtool's tests.
#ifndef KXZ_TESTS_STACKTHREAD_H
#define KXZ_TESTS_STACKTHREAD_H

#include <functional>

#include <wx/thread.h>

class StackThread : public wxThread {
 public:
  // False when the thread could not be made; work has then not run.
  // Assertions belong after the call, on the test's own thread.
  static bool Run(unsigned stack_bytes, const std::function<void()>& work) {
    StackThread thread(work);
    if (thread.Create(stack_bytes) != wxTHREAD_NO_ERROR ||
        thread.wxThread::Run() != wxTHREAD_NO_ERROR) {
      return false;
    }
    thread.Wait();
    return true;
  }

 private:
  explicit StackThread(const std::function<void()>& work)
      : wxThread(wxTHREAD_JOINABLE), work_(work) {}

  ExitCode Entry() override {
    work_();
    return nullptr;
  }

  std::function<void()> work_;
};

#endif  // KXZ_TESTS_STACKTHREAD_H
