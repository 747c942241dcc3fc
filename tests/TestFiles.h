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
  wxString File(const wxString& name) const { return path_ + "/" + name; }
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

// Delivers everything queued for event handlers (client and library events).
void ProcessPendingEvents();

// The absolute path of a file of the source tree, as "examples/share".
wxString SourcePath(const wxString& relative);

#endif  // KXZ_TESTS_TESTFILES_H
