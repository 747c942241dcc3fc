// Faults of the file fetch, seen through each of the three configurations:
// whatever goes wrong, the download reports false without a log message,
// empties the model, leaves the earlier local copy whole (it still loads as
// before) and leaves no temporary file behind.
//
// Root ignores permissions, so a read-only local directory is a tmpfs
// mounted read-only when running as root; a full disk is always a small
// tmpfs. Where mounting is not allowed those cases are skipped.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/log.h>

#include "TestFiles.h"
#include "common/ConfigServer.h"
#include "csi/CSIClient.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace {

// One of the three configurations, as the fetch sees it.
struct Subject {
  const char* name;
  const char* file;  // of configuration 1, on the share and locally
  std::function<bool()> download;
  std::function<bool()> load;
  std::function<size_t()> held;  // entries in the model; 0 when empty
};

const Subject kSubjects[] = {
    {"Switching", "kxziziziro_001.xml",
     [] { return Configuration::Get()->DownloadConfiguration(1); },
     [] { return Configuration::Get()->LoadConfiguration(1); },
     [] {
       const Configuration* c = Configuration::Get();
       return c->GetNumberOfNetworks() +
              std::distance(c->GetSwitchesBegin(), c->GetSwitchesEnd()) +
              std::distance(c->GetSourcesBegin(), c->GetSourcesEnd()) +
              std::distance(c->GetWorkstationsBegin(),
                            c->GetWorkstationsEnd()) +
              (c->GetCrashPlatform() ? 1 : 0);
     }},
    {"Mcr", "kxziziziro_mcr_001.xml",
     [] { return McrConfiguration::Get()->DownloadConfiguration(1); },
     [] { return McrConfiguration::Get()->LoadConfiguration(1); },
     [] {
       McrConfiguration* m = McrConfiguration::Get();
       return static_cast<size_t>(
           std::distance(m->GetSourcePlatformBegin(),
                         m->GetSourcePlatformEnd()) +
           std::distance(m->GetFavouritesBegin(), m->GetFavouritesEnd()) +
           std::distance(m->GetSourcePageBegin(), m->GetSourcePageEnd()));
     }},
    {"Chains", "kxziziziro_chains_001.xml",
     [] { return TxChainConfiguration::Get()->DownloadConfiguration(1); },
     [] {
       // A chains load adds to what is held; start from nothing, as after
       // a download.
       TxChainConfiguration::Get()->Clear();
       return TxChainConfiguration::Get()->LoadConfiguration(1);
     },
     [] {
       const TxChainConfiguration* t = TxChainConfiguration::Get();
       return static_cast<size_t>(
           std::distance(t->GetRadioNetworksBegin(), t->GetRadioNetworksEnd()));
     }},
};

enum Fault {
  SOURCE_MISSING,       // the share holds no such file
  SHARE_UNREACHABLE,    // the share directory is not there
  LOCAL_DIR_MISSING,    // the client names a directory that does not exist
  LOCAL_DIR_READ_ONLY,  // the local directory cannot be written
  DISK_FULL,            // the local file system fills up during the copy
};

const char* FaultName(Fault fault) {
  switch (fault) {
    case SOURCE_MISSING: return "SourceMissing";
    case SHARE_UNREACHABLE: return "ShareUnreachable";
    case LOCAL_DIR_MISSING: return "LocalDirMissing";
    case LOCAL_DIR_READ_ONLY: return "LocalDirReadOnly";
    case DISK_FULL: return "DiskFull";
  }
  return "?";
}

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const wxString& dir, const wxString& name) {
  std::ifstream in((dir + "/" + name).fn_str(), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Counts what wx would have shown: a failed fetch must show nothing.
class CountingLog : public wxLog {
 public:
  int messages = 0;

 protected:
  void DoLogRecord(wxLogLevel, const wxString&,
                   const wxLogRecordInfo&) override {
    ++messages;
  }
};

// A tmpfs mounted on a directory for the object's lifetime.
class Tmpfs {
 public:
  ~Tmpfs() {
    if (!path_.empty()) umount2(path_.c_str(), MNT_DETACH);
  }
  // Empty on success, else why the mount was refused.
  std::string Mount(const wxString& dir, const char* options) {
    const std::string path(dir.fn_str());
    if (mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) !=
        0) {
      return std::string("cannot mount a tmpfs (") + std::strerror(errno) +
             "); this case needs root and the right to mount";
    }
    path_ = path;
    return std::string();
  }
  bool RemountReadOnly() {
    return mount(nullptr, path_.c_str(), nullptr,
                 MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
  }

 private:
  std::string path_;
};

class DownloadFaults : public ::testing::TestWithParam<std::tuple<int, Fault>> {
 protected:
  void SetUp() override {
    previous_log_ = wxLog::SetActiveTarget(&log_);
    log_enabled_ = wxLog::EnableLogging(true);
  }
  void TearDown() override {
    Configuration::Get()->Clear();
    McrConfiguration::Get()->Clear();
    TxChainConfiguration::Get()->Clear();
    if (read_only_dir_) chmod(dirs.local.Path().fn_str(), 0700);
    wxLog::EnableLogging(log_enabled_);
    wxLog::SetActiveTarget(previous_log_);
  }

  // Copies the sample share and fetches and loads all three configurations
  // into local, in the order an application uses.
  void LoadSamples(const wxString& local) {
    for (const Subject& s : kSubjects) {
      dirs.share.Write(s.file, ReadFile(SourcePath("examples/share"), s.file));
    }
    GetClient()->SetConfigPath(local);
    for (const Subject& s : kSubjects) {
      ASSERT_TRUE(s.download()) << s.name;
      ASSERT_TRUE(s.load()) << s.name;
      ASSERT_GT(s.held(), 0u) << s.name;
    }
  }

  ConfigDirs dirs;
  TempDir mount_point;
  Tmpfs tmpfs;  // unmounted before mount_point goes
  bool read_only_dir_ = false;
  CountingLog log_;
  wxLog* previous_log_ = nullptr;
  bool log_enabled_ = true;
};

TEST_P(DownloadFaults, LeaveTheEarlierCopyWholeAndTheModelEmpty) {
  const Subject& subject = kSubjects[std::get<0>(GetParam())];
  const Fault fault = std::get<1>(GetParam());

  // The local directory: the scratch one, or a small tmpfs where the fault
  // needs one. 64 KiB holds the three sample files with room to spare.
  wxString local = dirs.local.Path();
  if (fault == DISK_FULL || (fault == LOCAL_DIR_READ_ONLY && geteuid() == 0)) {
    const std::string refused = tmpfs.Mount(mount_point.Path(), "size=64k");
    if (!refused.empty()) GTEST_SKIP() << refused;
    local = mount_point.Path();
  }
  LoadSamples(local);
  if (HasFatalFailure()) return;
  const std::string earlier = ReadFile(local, subject.file);
  const size_t held = subject.held();
  wxArrayString files_before;
  wxDir::GetAllFiles(local, &files_before);

  switch (fault) {
    case SOURCE_MISSING:
      ASSERT_EQ(0, std::remove(dirs.share.File(subject.file).fn_str()));
      break;
    case SHARE_UNREACHABLE:
      ConfigServer::SetShareDirectory(dirs.share.File("gone"));
      break;
    case LOCAL_DIR_MISSING:
      GetClient()->SetConfigPath(dirs.local.File("gone"));
      break;
    case LOCAL_DIR_READ_ONLY:
      if (geteuid() == 0) {
        ASSERT_TRUE(tmpfs.RemountReadOnly()) << std::strerror(errno);
      } else {
        ASSERT_EQ(0, chmod(local.fn_str(), 0500));
        read_only_dir_ = true;
      }
      break;
    case DISK_FULL: {
      // Far more than the tmpfs has left, so the copy fails part-way.
      const std::string big =
          "<kxz><!--" + std::string(512 * 1024, 'x') + "--></kxz>";
      dirs.share.Write(subject.file, big);
      break;
    }
  }

  EXPECT_FALSE(subject.download());
  EXPECT_EQ(0u, subject.held());
  EXPECT_EQ(0, log_.messages);

  // Undo the fault as far as reading goes; the earlier copy is still there,
  // byte for byte, alone, and loads as before.
  GetClient()->SetConfigPath(local);
  EXPECT_EQ(earlier, ReadFile(local, subject.file));
  wxArrayString files_after;
  wxDir::GetAllFiles(local, &files_after);
  files_before.Sort();
  files_after.Sort();
  EXPECT_EQ(files_before, files_after);
  EXPECT_TRUE(subject.load());
  EXPECT_EQ(held, subject.held());
}

INSTANTIATE_TEST_SUITE_P(
    AllConfigurations, DownloadFaults,
    ::testing::Combine(::testing::Range(0, 3),
                       ::testing::Values(SOURCE_MISSING, SHARE_UNREACHABLE,
                                         LOCAL_DIR_MISSING, LOCAL_DIR_READ_ONLY,
                                         DISK_FULL)),
    [](const ::testing::TestParamInfo<std::tuple<int, Fault>>& info) {
      return std::string(kSubjects[std::get<0>(info.param)].name) +
             FaultName(std::get<1>(info.param));
    });

}  // namespace
