#include "TestFiles.h"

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

ConfigDirs::~ConfigDirs() {
  ConfigServer::SetShareDirectory(wxString());
  GetClient()->Reset();
}

void ProcessPendingEvents() {
  wxAppConsole::GetInstance()->ProcessPendingEvents();
}

wxString SourcePath(const wxString& relative) {
  return wxString(KXZ_SOURCE_DIR) + "/" + relative;
}
