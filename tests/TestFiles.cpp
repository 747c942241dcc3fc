/*
 * Gives tests scratch directories, a temporary locale and delivery of queued events. ConfigDirs
 * points the process-wide share and client paths at two TempDirs, and ScopedLocale switches the C
 * locale; their destructors undo this, so each object must outlive the code relying on it.
 */
#include "TestFiles.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "common/ConfigServer.h"
#include "csi/CSIClient.h"

TempDir::TempDir() {
  // mkdtemp overwrites the X's in place, so this must be a writable array.
  char pattern[] = "/tmp/kxz-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  path_ = made ? wxString(made) : wxString();
}

TempDir::~TempDir() {
  if (!path_.empty()) wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

void TempDir::Write(const wxString& name, const std::string& content) const {
  std::ofstream out(File(name).fn_str(), std::ios::binary);
  out << content;
}

std::string TempDir::Read(const wxString& name) const {
  std::ifstream in(File(name).fn_str(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ConfigDirs::ConfigDirs() {
  ConfigServer::SetShareDirectory(share.Path());
  GetClient()->SetConfigPath(local.Path());
}

// Runs before the members are destroyed, so both settings are dropped while the directories still
// exist.
ConfigDirs::~ConfigDirs() {
  ConfigServer::SetShareDirectory(wxString());
  GetClient()->Reset();
}

ScopedLocale::ScopedLocale(int category, const char* name)
    : category_(category),
      saved_(setlocale(category, nullptr)),
      ok_(setlocale(category, name) != nullptr),
      built_(false) {
  const std::string wanted(name);
  const size_t dot = wanted.find('.');
  if (ok_ || dot == std::string::npos) return;
  const std::string path(dir_.Path().utf8_str());
  // For "de_DE.UTF-8" this passes -i de_DE -f UTF-8; a name without a dot cannot be split and
  // leaves ok_ false.
  const std::string command = "localedef -c -i " + wanted.substr(0, dot) +
                              " -f " + wanted.substr(dot + 1) + " " + path +
                              "/" + wanted + " >/dev/null 2>&1";
  // Only a failure to launch stops here; whether localedef built a usable locale is decided by the
  // second setlocale.
  if (std::system(command.c_str()) == -1) return;
  setenv("LOCPATH", path.c_str(), 1);
  built_ = true;
  ok_ = setlocale(category, name) != nullptr;
}

ScopedLocale::~ScopedLocale() {
  // With LOCPATH set the C library looks nowhere else for locales.
  if (built_) unsetenv("LOCPATH");
  setlocale(category_, saved_.c_str());
}

void ProcessPendingEvents() {
  wxAppConsole::GetInstance()->ProcessPendingEvents();
}

wxString SourcePath(const wxString& relative) {
  return wxString(KXZ_SOURCE_DIR) + "/" + relative;
}
