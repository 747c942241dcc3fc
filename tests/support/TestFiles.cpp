/*
 * Gives tests their surroundings: temporary directories that vanish with their object, the library
 * pointed at such directories, a locale switched for a scope, and a few helpers for paths, events
 * and encodings. The scoped classes change process-wide state, so objects of one kind should end
 * in the reverse order of their making.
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
#include <wx/utils.h>

#include "common/ConfigServer.h"
#include "csi/CSIClient.h"

TempDir::TempDir() {
  // Creating a directory fails when it exists, so the first name that can be
  // created is this object's alone.
  static unsigned long made = 0;
  const wxString base = wxFileName::GetTempDir();
  // When all 1000 names fail, path_ stays empty, and the destructor then removes nothing.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const wxString name =
        wxString::Format("kxz-test-%lu-%lu-%ld", wxGetProcessId(), ++made,
                         static_cast<long>(std::rand()));
    const wxString path = wxFileName(base, name).GetFullPath();
    if (wxFileName::Mkdir(path, 0700)) {
      path_ = path;
      return;
    }
  }
}

TempDir::~TempDir() {
  if (!path_.empty()) wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const {
  return wxFileName(path_, name).GetFullPath();
}

// Joins with a plain slash, where File uses the platform's own separator, so the two can differ as
// strings for the same file.
wxString TempDir::LoadedFile(const wxString& name) const {
  return path_ + "/" + name;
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
  // This body runs before the members are destroyed, so the library no longer points at the
  // directories when they are deleted.
  ConfigServer::SetShareDirectory(wxString());
  GetClient()->Reset();
}

#if defined(_WIN32)

namespace {

// The C runtime's name for "ll_CC.CHARSET": "ll_CC.CODEPAGE", with the code
// page that holds the charset. The runtime has no UTF-8 locales, so a UTF-8
// name stands for the country's own ANSI code page, which carries its case
// rules, and "C.UTF-8" for "C".
std::string WindowsLocaleName(const std::string& posix) {
  const size_t dot = posix.find('.');
  if (dot == std::string::npos) return posix;
  const std::string country = posix.substr(0, dot);
  const std::string charset = posix.substr(dot + 1);
  if (country == "C") return "C";
  if (charset == "ISO-8859-1") return country + ".1252";
  if (charset == "ISO-8859-9") return country + ".1254";
  return country;
}

}  // namespace

ScopedLocale::ScopedLocale(int category, const char* name)
    : category_(category),
      saved_(setlocale(category, nullptr)),
      ok_(setlocale(category, WindowsLocaleName(name).c_str()) != nullptr),
      built_(false) {}

ScopedLocale::~ScopedLocale() { setlocale(category_, saved_.c_str()); }

#else

// setlocale with a null name only asks for the current locale. The answer is copied into saved_,
// as a later call may overwrite the C library's buffer.
ScopedLocale::ScopedLocale(int category, const char* name)
    : category_(category),
      saved_(setlocale(category, nullptr)),
      ok_(setlocale(category, name) != nullptr),
      built_(false) {
  const std::string wanted(name);
  const size_t dot = wanted.find('.');
  // Without a charset part there is nothing to build from. "tr_TR.ISO-8859-9" splits into the
  // input tr_TR and the charset ISO-8859-9.
  if (ok_ || dot == std::string::npos) return;
  const std::string path(dir_.Path().utf8_str());
  const std::string command = "localedef -c -i " + wanted.substr(0, dot) +
                              " -f " + wanted.substr(dot + 1) + " " + path +
                              "/" + wanted + " >/dev/null 2>&1";
  // Only a failure to start the command ends here. With -c, localedef may write the locale and
  // still exit with an error status, so the setlocale below decides.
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

#endif

// Needs a wx application object to exist, as the instance is not checked.
void ProcessPendingEvents() {
  wxAppConsole::GetInstance()->ProcessPendingEvents();
}

wxString SourcePath(const wxString& relative) {
  return wxFileName(wxString(KXZ_SOURCE_DIR) + "/" + relative).GetFullPath();
}

// Widens each byte to one 16-bit unit, so text must be ASCII; a UTF-8 sequence would become
// several characters. "A" with a mark gives FE FF 00 41 big-endian and FF FE 41 00 little-endian.
std::string Utf16(const std::string& text, bool big_endian, bool mark) {
  std::string units;
  if (mark) units = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (unsigned char c : text) {
    const char low = static_cast<char>(c);
    // The zero byte is built by count, because the literal "\0" would append as an empty string.
    units +=
        big_endian ? std::string(1, '\0') + low : low + std::string(1, '\0');
  }
  return units;
}
