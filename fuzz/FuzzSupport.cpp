/*
 * Prepares a process for fuzzing and turns any failed check into an abort. Initialize starts wx,
 * routes its assertions and log messages into Fail, and makes a scratch directory; Reset resets
 * the library state and points the client at that directory. WriteLocal and CopySample place files
 * there, so Initialize must run before them. CheckReports tests what a LoadRecorder collected
 * during a load.
 */
#include "FuzzSupport.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include <wx/debug.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include "LibraryState.h"
#include "csi/CSIClient.h"

namespace kxzfuzz {

namespace {

// The library never logs; a message here is a finding.
class FatalLog : public wxLog {
 protected:
  void DoLogRecord(wxLogLevel, const wxString& message,
                   const wxLogRecordInfo&) override {
    Fail("wx log message", message);
  }
};

void FatalAssert(const wxString& file, int line, const wxString& function,
                 const wxString& condition, const wxString& message) {
  Fail("wx assertion", wxString::Format("%s:%d %s: %s %s", file, line, function,
                                        condition, message));
}

// Built on first use, so it does not depend on the order in which static objects are set up.
wxString& Scratch() {
  static wxString path;
  return path;
}

// Runs at a normal exit only: abort() in Fail skips atexit handlers, so a failed run leaves its
// files behind.
void RemoveScratch() {
  if (!Scratch().empty()) wxFileName::Rmdir(Scratch(), wxPATH_RMDIR_RECURSIVE);
}

}  // namespace

void Initialize() {
  static wxInitializer* wx = nullptr;
  if (wx) return;
  wx = new wxInitializer;
  if (!wx->IsOk()) Fail("wx did not start");
  wxSetAssertHandler(FatalAssert);
  // SetActiveTarget returns the previous target, which then belongs to the caller.
  delete wxLog::SetActiveTarget(new FatalLog);

  const char* base = getenv("TMPDIR");
  wxString pattern =
      wxString(base && *base ? base : "/tmp") + "/kxz-fuzz-XXXXXX";
  // mkdtemp writes the final name over the X characters, so it needs a writable copy, and the path
  // is read back from that copy.
  wxCharBuffer buffer = pattern.fn_str();
  if (!mkdtemp(buffer.data())) Fail("no scratch directory", pattern);
  Scratch() = wxString(buffer.data());
  // Registered after Scratch() has built its string, so it runs before that string is destroyed.
  atexit(RemoveScratch);
  Reset();
}

void Reset() {
  LibraryState::Reset();
  GetClient()->SetConfigPath(Scratch());
}

const wxString& LocalDirectory() { return Scratch(); }

wxString WriteLocal(const wxString& name, const uint8_t* data, size_t size) {
  const wxString path = Scratch() + "/" + name;
  FILE* out = fopen(path.fn_str(), "wb");
  if (!out) Fail("cannot write", path);
  if (size > 0 && fwrite(data, 1, size, out) != size) Fail("short write", path);
  // Buffered data may be written only now, so a full disk can first show here.
  if (fclose(out) != 0) Fail("cannot close", path);
  return path;
}

void CopySample(const wxString& name) {
  const wxString from = wxString(KXZ_SAMPLE_SHARE) + "/" + name;
  if (!wxCopyFile(from, Scratch() + "/" + name, true)) Fail("no sample", from);
}

// Does not return, so callers need no error path after it.
void Fail(const char* what, const wxString& detail) {
  fprintf(stderr, "kxz fuzz check failed: %s\n", what);
  // The detail may hold what UTF-8 cannot encode; that must not assert
  // again on the way out.
  wxSetAssertHandler(nullptr);
  if (!detail.empty()) {
    const wxScopedCharBuffer text = detail.utf8_str();
    fprintf(stderr, "  %s\n", text.data() ? text.data() : "(not printable)");
  }
  abort();
}

void CheckReports(const LoadRecorder& recorder, const wxString& file) {
  const std::vector<std::string> lines = recorder.Lines();
  for (size_t i = 0; i < recorder.skips.size(); ++i) {
    const LoadObserver::Skip& skip = recorder.skips[i];
    // Pairs line i with skip i, so Lines() must give a line for each skip, in the same order.
    const wxString where = wxString::FromUTF8(lines[i].c_str());
    KXZ_FUZZ_CHECK(skip.file == file, where + " in " + skip.file);
    KXZ_FUZZ_CHECK(skip.line >= 1, where);
    KXZ_FUZZ_CHECK(!skip.element.empty(), where);
    KXZ_FUZZ_CHECK(std::string(LoadObserver::ReasonName(skip.reason)) != "?",
                   where);
    if (skip.reason == LoadObserver::UNKNOWN_ATTRIBUTE) {
      KXZ_FUZZ_CHECK(!skip.attribute.empty(), where);
    }
  }
}

// Appends, so repeated calls build up one text with a line for each.
void Note(std::string* out, const wxString& line) {
  out->append(line.utf8_str());
  out->push_back('\n');
}

}  // namespace kxzfuzz
