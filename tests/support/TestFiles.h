// Scratch directories and files for tests, and the pending-event pump.
#ifndef KXZ_TESTS_TESTFILES_H
#define KXZ_TESTS_TESTFILES_H

#include <string>

#include <wx/string.h>

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const wxString& Path() const { return path_; }
  // name inside the directory, joined with the platform's separator.
  wxString File(const wxString& name) const;
  // name inside the directory as a load reads and reports it: joined with
  // "/" on every system.
  wxString LoadedFile(const wxString& name) const;
  // Writes content (bytes as given) to name inside the directory.
  void Write(const wxString& name, const std::string& content) const;
  std::string Read(const wxString& name) const;

 private:
  wxString path_;
};

// A share directory and a local configuration directory, installed into
// ConfigServer and the client for the test's lifetime.
class ConfigDirs {
 public:
  ConfigDirs();
  ~ConfigDirs();
  TempDir share;
  TempDir local;
};

// Switches one category of the C library's locale for its lifetime and
// restores the earlier one. A locale "ll_CC.CHARSET" that the system lacks
// is built with localedef into a scratch directory, where the C library
// finds it through LOCPATH. On Windows the name becomes the C runtime's
// "ll_CC.CODEPAGE". Ok() is false when neither worked.
class ScopedLocale {
 public:
  ScopedLocale(int category, const char* name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  bool Ok() const { return ok_; }

 private:
  int category_;
  std::string saved_;
  bool ok_;
  bool built_;
  TempDir dir_;
};

// Delivers everything queued for event handlers (client and library events).
void ProcessPendingEvents();

// The absolute path of a file of the source tree, as "examples/share", in
// the platform's form.
wxString SourcePath(const wxString& relative);

// The text as UTF-16, little or big endian, with or without a byte order
// mark; the text is ASCII or Latin-1.
std::string Utf16(const std::string& text, bool big_endian, bool mark);

#endif  // KXZ_TESTS_TESTFILES_H
