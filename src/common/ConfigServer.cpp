/*
 * Keeps both settings in function-local statics and, while no directory is set, works out the
 * default from the host at each call, so a later SetHost still takes effect.
 */
#include "common/ConfigServer.h"

#include "common/FileSystem.h"

namespace {

wxString& Host() {
  static wxString host("nwsconfig");
  return host;
}

wxString& ShareDirectory() {
  static wxString directory;
  return directory;
}

}  // namespace

void ConfigServer::SetHost(const wxString& host) { Host() = host; }

wxString ConfigServer::GetHost() { return Host(); }

void ConfigServer::SetShareDirectory(const wxString& directory) {
  ShareDirectory() = directory;
}

wxString ConfigServer::GetShareDirectory() {
  if (!ShareDirectory().empty()) return ShareDirectory();
  return kxz::FileSystem::DefaultShareDirectory(Host());
}
