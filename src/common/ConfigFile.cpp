#include "common/ConfigFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include "common/ConfigServer.h"
#include "common/FileSystem.h"
#include "common/NumberText.h"
#include "csi/CSIClient.h"

namespace kxz {

namespace {

// Turns wx logging off for its lifetime and restores the earlier state, so a
// failing copy or parse shows no message of wx's own.
class QuietLog {
 public:
  QuietLog() : was_enabled_(wxLog::EnableLogging(false)) {}
  ~QuietLog() { wxLog::EnableLogging(was_enabled_); }

 private:
  bool was_enabled_;
};

bool CopyInto(wxFile& in, wxFile& out) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = in.Read(buffer, sizeof buffer);
    if (got == wxInvalidOffset) return false;
    if (got == 0) return true;
    if (out.Write(buffer, static_cast<size_t>(got)) !=
        static_cast<size_t>(got)) {
      return false;
    }
  }
}

}  // namespace

ConfigFile::ConfigFile(const char* prefix, unsigned long number)
    : name_(wxString::Format("%s%03u.xml", prefix, NumberText::To32(number))) {}

wxString ConfigFile::MasterPath() const {
  return FileSystem::SharePath(ConfigServer::GetShareDirectory(), name_);
}

wxString ConfigFile::DownloadPath() const {
  return FileSystem::DownloadPath(GetClient()->GetConfigPath(), name_);
}

wxString ConfigFile::LoadPath() const {
  return FileSystem::LoadPath(GetClient()->GetConfigPath(), name_);
}

bool ConfigFile::Download() const {
  QuietLog quiet;
  const wxString target = DownloadPath();
  wxFile in;
  if (!wxFileName::FileExists(MasterPath()) || !in.Open(MasterPath())) {
    return false;
  }
  wxFile out;
  const wxString temporary =
      wxFileName::CreateTempFileName(target + ".part", &out);
  if (temporary.empty()) return false;
  bool ok = CopyInto(in, out) && out.Flush();
  ok = out.Close() && ok;
  ok = ok && FileSystem::ReplaceFile(temporary, target);
  if (!ok) wxRemoveFile(temporary);
  return ok;
}

bool ConfigFile::Parse(wxXmlDocument* document) const {
  QuietLog quiet;
  const wxString path = LoadPath();
  if (!wxFileName::FileExists(path)) return false;
  return document->Load(path, "UTF-8") && document->GetRoot() != nullptr;
}

}  // namespace kxz
