// What the fuzz targets share: wx set up once with its asserts and log
// messages made fatal (the library must cause neither), a scratch local
// configuration directory, and a check of every report a load makes.
#ifndef KXZ_FUZZ_FUZZSUPPORT_H
#define KXZ_FUZZ_FUZZSUPPORT_H

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <wx/string.h>

#include "LoadRecorder.h"

namespace kxzfuzz {

// Starts wx (once per process) and makes the client report the scratch
// directory as the local configuration directory.
void Initialize();

// Puts the library's process-wide state back as Initialize left it.
void Reset();

// The scratch local configuration directory.
const wxString& LocalDirectory();

// Writes bytes as name in the scratch directory and returns its load path.
wxString WriteLocal(const wxString& name, const uint8_t* data, size_t size);

// Copies a sample file of examples/share into the scratch directory.
void CopySample(const wxString& name);

// Aborts with the message; the fuzzer keeps the input that got here.
[[noreturn]] void Fail(const char* what, const wxString& detail = wxString());

#define KXZ_FUZZ_CHECK(condition, detail)                    \
  do {                                                       \
    if (!(condition)) ::kxzfuzz::Fail(#condition, (detail)); \
  } while (0)

// Each report must name the file being loaded, a line of it and an
// element, and a report of an unknown attribute must name the attribute.
void CheckReports(const LoadRecorder& recorder, const wxString& file);

// Appends a readable line to a model fingerprint.
void Note(std::string* out, const wxString& line);

// Loads once more with a checking observer installed: the load must give
// the same result and the same model as it did without one. load() runs the
// load and returns its result; walk() describes the model.
template <typename Load, typename Walk>
void CheckObservedLoad(const wxString& path, bool loaded,
                       const std::string& quiet, Load load, Walk walk) {
  {
    LoadRecorder recorder;
    KXZ_FUZZ_CHECK(load() == loaded, "");
    CheckReports(recorder, path);
  }
  const std::string observed = walk();
  KXZ_FUZZ_CHECK(quiet == observed,
                 wxString::FromUTF8("without observer:\n" + quiet +
                                    "with observer:\n" + observed));
}

}  // namespace kxzfuzz

#endif  // KXZ_FUZZ_FUZZSUPPORT_H
