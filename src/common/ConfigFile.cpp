#include "common/ConfigFile.h"

#include <cerrno>
#include <string>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include "common/ConfigServer.h"
#include "common/FileFetch.h"
#include "common/FileSystem.h"
#include "common/LoadObserver.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "common/XmlFileParser.h"
#include "csi/Client.h"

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

typedef LoadObserver::DownloadReason Reason;

bool WriteSide(FileFetch::Step step) {
  return step != FileFetch::OPEN && step != FileFetch::READ;
}

bool IsDiskFull(int error) {
#if defined(EDQUOT)
  if (error == EDQUOT) return true;
#endif
  return error == ENOSPC;
}

bool IsNotWritable(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// One download: the master copy into a temporary file beside the local
// copy, which then replaces the local copy. Any failure removes the
// temporary file and says why in Failure().
class Fetch {
 public:
  Fetch(const wxString& master, const wxString& local)
      : fs_(FileFetch::Current()) {
    failure_.reason = LoadObserver::IO_ERROR;
    failure_.master = master;
    failure_.local = local;
    failure_.error = 0;
  }

  bool Run() {
    FileFetch::Handle in = 0;
    int error = fs_->Open(failure_.master, &in);
    if (error != 0) return Fail(FileFetch::OPEN, error);
    FileFetch::Handle out = 0;
    wxString temporary;
    error = CreateTemporary(&temporary, &out);
    if (error != 0) {
      fs_->Close(in);
      return Fail(FileFetch::CREATE, error);
    }
    FileFetch::Step step = FileFetch::READ;
    error = Copy(in, out, &step);
    if (error == 0) {
      step = FileFetch::FLUSH;
      error = fs_->Flush(out);
    }
    const int closed = fs_->Close(out);
    if (error == 0 && closed != 0) {
      step = FileFetch::CLOSE;
      error = closed;
    }
    // Everything was read by now; how the master copy closes changes
    // nothing.
    fs_->Close(in);
    if (error == 0) {
      step = FileFetch::REPLACE;
      error = fs_->Replace(temporary, failure_.local);
    }
    if (error == 0) return true;
    fs_->Remove(temporary);
    return Fail(step, error);
  }

  const LoadObserver::DownloadFailure& Failure() const { return failure_; }

 private:
  // A name no other download uses: another process, or a file left by one
  // that was stopped, may hold the first choice.
  int CreateTemporary(wxString* temporary, FileFetch::Handle* out) {
    int error = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
      *temporary = failure_.local +
                   wxString::Format(
                       ".part%lu.%u",
                       static_cast<unsigned long>(wxGetProcessId()), attempt);
      error = fs_->Create(*temporary, out);
    }
    return error;
  }

  int Copy(FileFetch::Handle in, FileFetch::Handle out, FileFetch::Step* step) {
    char buffer[64 * 1024];
    for (;;) {
      size_t got = 0;
      *step = FileFetch::READ;
      int error = fs_->Read(in, buffer, sizeof buffer, &got);
      if (error != 0 || got == 0) return error;
      *step = FileFetch::WRITE;
      error = fs_->Write(out, buffer, got);
      if (error != 0) return error;
    }
  }

  bool Fail(FileFetch::Step step, int error) {
    failure_.error = error;
    failure_.reason = ReasonOf(step, error);
    switch (failure_.reason) {
      case LoadObserver::SHARE_UNREADABLE:
        failure_.path = ConfigServer::GetShareDirectory();
        break;
      case LoadObserver::LOCAL_DIR_MISSING:
      case LoadObserver::LOCAL_DIR_NOT_WRITABLE:
        failure_.path = GetClient()->GetConfigPath();
        break;
      default:
        failure_.path = WriteSide(step) ? failure_.local : failure_.master;
        break;
    }
    return false;
  }

  Reason ReasonOf(FileFetch::Step step, int error) {
    if (step == FileFetch::OPEN) {
      // A missing file and a missing share give the same error; the share
      // tells them apart.
      if (error == ENOENT || error == ENOTDIR || IsNotWritable(error)) {
        return error == ENOENT &&
                       fs_->IsDirectory(ConfigServer::GetShareDirectory())
                   ? LoadObserver::MASTER_MISSING
                   : LoadObserver::SHARE_UNREADABLE;
      }
      return LoadObserver::IO_ERROR;
    }
    if (!WriteSide(step)) return LoadObserver::IO_ERROR;
    if (IsDiskFull(error)) return LoadObserver::DISK_FULL;
    if (step == FileFetch::CREATE && (error == ENOENT || error == ENOTDIR)) {
      return LoadObserver::LOCAL_DIR_MISSING;
    }
    if ((step == FileFetch::CREATE || step == FileFetch::REPLACE) &&
        IsNotWritable(error)) {
      return LoadObserver::LOCAL_DIR_NOT_WRITABLE;
    }
    return LoadObserver::IO_ERROR;
  }

  FileFetch* fs_;
  LoadObserver::DownloadFailure failure_;
};

}  // namespace

ConfigFile::ConfigFile(const char* prefix, unsigned long number) {
  // Not wxString::Format: it ends the program, rather than throwing
  // std::bad_alloc, when memory runs out while it writes its result.
  std::string digits = std::to_string(NumberText::To32(number));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  name_ =
      wxString::FromUTF8(prefix) + wxString::FromUTF8(digits.c_str()) + ".xml";
}

wxString ConfigFile::MasterPath() const {
  return FileSystem::InDirectory(ConfigServer::GetShareDirectory(), name_);
}

wxString ConfigFile::DownloadPath() const {
  return FileSystem::InDirectory(GetClient()->GetConfigPath(), name_);
}

wxString ConfigFile::LoadPath() const {
  return FileSystem::LoadPath(GetClient()->GetConfigPath(), name_);
}

bool ConfigFile::Download() const {
  Fetch fetch(MasterPath(), DownloadPath());
  bool ok;
  {
    QuietLog quiet;
    ok = fetch.Run();
  }
  // Told after logging is back on, so that the observer may log.
  LoadObserver* observer = LoadObserver::Installed();
  if (!ok && observer) observer->OnDownloadFailed(fetch.Failure());
  return ok;
}

bool ConfigFile::Parse(wxXmlDocument* document) const {
  QuietLog quiet;
  const wxString path = LoadPath();
  const XmlFileParser::Result parse = XmlFileParser::Parse(path, document);
  if (parse.status == XmlFileParser::TOO_DEEP) {
    LoadReport::Skip(parse.line, parse.element, LoadObserver::NESTED_TOO_DEEP);
  }
  return parse.status == XmlFileParser::PARSED &&
         document->GetRoot() != nullptr;
}

}  // namespace kxz
