// Faults of the file fetch, seen through each of the three configurations:
// whatever goes wrong, the download reports false without a log message,
// tells the load observer why, empties the model, leaves the earlier local
// copy whole (it still loads as before) and leaves no temporary file behind.
//
// FetchFaults makes each step of the fetch fail in turn through FaultyFetch,
// on any machine and without privileges. RealFetchFaults makes the same
// failures happen on the real file system, where the machine allows it.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "CountingLog.h"
#include "FaultyFetch.h"
#include "LibraryState.h"
#include "LoadRecorder.h"
#include "Stores.h"
#include "TestFiles.h"
#include "common/ConfigFile.h"
#include "common/ConfigServer.h"
#include "common/LoadObserver.h"
#include "csi/CSIClient.h"

namespace {

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const wxString& dir, const wxString& name) {
  std::ifstream in((dir + "/" + name).fn_str(), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A master copy far larger than one read of the fetch, so that the reads
// and writes come more than once, and unlike the earlier copy.
std::string BigMaster() {
  return "<kxz><!--" + std::string(200 * 1024, 'x') + "--></kxz>";
}

// Which path a failure names.
enum Where { MASTER, SHARE, LOCAL_DIR, LOCAL_COPY };

// The three configurations loaded from the sample share; then one download
// that must fail and keep everything as it was.
class DownloadFaultTest : public ::testing::Test {
 protected:
  // Copies the sample share and fetches and loads all three configurations
  // into local, in the order an application uses; then notes the subject's
  // local copy, model and the files of local.
  void LoadSamples(const Store& subject, const wxString& local) {
    local_ = local;
    for (const Store& s : kStores) {
      dirs.share.Write(s.file, ReadFile(SourcePath("examples/share"), s.file));
    }
    GetClient()->SetConfigPath(local);
    for (const Store& s : kStores) {
      ASSERT_TRUE(s.download(1)) << s.name;
      ASSERT_TRUE(s.load(1)) << s.name;
      ASSERT_FALSE(s.facts().empty()) << s.name;
    }
    earlier_ = ReadFile(local, subject.file);
    held_ = subject.facts();
    wxDir::GetAllFiles(local, &files_);
    files_.Sort();
  }

  // The download fails cleanly, and the observer hears reason about where.
  void ExpectFailure(const Store& subject, LoadObserver::DownloadReason reason,
                     Where where) {
    const kxz::ConfigFile file(subject.prefix, 1);
    const wxString paths[] = {
        file.MasterPath(), ConfigServer::GetShareDirectory(),
        GetClient()->GetConfigPath(), file.DownloadPath()};
    EXPECT_FALSE(subject.download(1));
    EXPECT_EQ(Facts(), subject.facts());
    EXPECT_EQ(0, log_.messages);
    ASSERT_EQ(1u, recorder_.failures.size());
    const LoadObserver::DownloadFailure& failure = recorder_.failures[0];
    EXPECT_EQ(reason, failure.reason) << LoadObserver::Describe(failure);
    EXPECT_EQ(paths[where], failure.path);
    EXPECT_EQ(file.MasterPath(), failure.master);
    EXPECT_EQ(file.DownloadPath(), failure.local);

    // With the fault undone as far as reading goes, the earlier copy is
    // still there, byte for byte, alone, and loads as before.
    GetClient()->SetConfigPath(local_);
    EXPECT_EQ(earlier_, ReadFile(local_, subject.file));
    wxArrayString files_after;
    wxDir::GetAllFiles(local_, &files_after);
    files_after.Sort();
    EXPECT_EQ(files_, files_after);
    EXPECT_TRUE(subject.load(1));
    EXPECT_EQ(held_, subject.facts());
  }

  LibraryState state_;
  ConfigDirs dirs;

 private:
  CountingLog log_;
  LoadRecorder recorder_;
  wxString local_;
  std::string earlier_;
  Facts held_;
  wxArrayString files_;
};

// One step of the fetch failing: its nth call fails with error.
struct StepFault {
  const char* name;
  kxz::FileFetch::Step step;
  int nth;
  int error;
  LoadObserver::DownloadReason reason;
  Where where;
};

const StepFault kStepFaults[] = {
    {"OpenMissing", kxz::FileFetch::OPEN, 1, ENOENT,
     LoadObserver::MASTER_MISSING, MASTER},
    {"OpenDenied", kxz::FileFetch::OPEN, 1, EACCES,
     LoadObserver::SHARE_UNREADABLE, SHARE},
    {"OpenIoError", kxz::FileFetch::OPEN, 1, EIO, LoadObserver::IO_ERROR,
     MASTER},
    {"FirstReadIoError", kxz::FileFetch::READ, 1, EIO, LoadObserver::IO_ERROR,
     MASTER},
    {"LaterReadIoError", kxz::FileFetch::READ, 2, EIO, LoadObserver::IO_ERROR,
     MASTER},
    {"CreateNoDirectory", kxz::FileFetch::CREATE, 1, ENOENT,
     LoadObserver::LOCAL_DIR_MISSING, LOCAL_DIR},
    {"CreateBelowAFile", kxz::FileFetch::CREATE, 1, ENOTDIR,
     LoadObserver::LOCAL_DIR_MISSING, LOCAL_DIR},
    {"CreateDenied", kxz::FileFetch::CREATE, 1, EACCES,
     LoadObserver::LOCAL_DIR_NOT_WRITABLE, LOCAL_DIR},
    {"CreateReadOnlyDisk", kxz::FileFetch::CREATE, 1, EROFS,
     LoadObserver::LOCAL_DIR_NOT_WRITABLE, LOCAL_DIR},
    {"CreateDiskFull", kxz::FileFetch::CREATE, 1, ENOSPC,
     LoadObserver::DISK_FULL, LOCAL_COPY},
    {"FirstWriteDiskFull", kxz::FileFetch::WRITE, 1, ENOSPC,
     LoadObserver::DISK_FULL, LOCAL_COPY},
    {"LaterWriteDiskFull", kxz::FileFetch::WRITE, 2, ENOSPC,
     LoadObserver::DISK_FULL, LOCAL_COPY},
    {"WriteIoError", kxz::FileFetch::WRITE, 1, EIO, LoadObserver::IO_ERROR,
     LOCAL_COPY},
    {"FlushDiskFull", kxz::FileFetch::FLUSH, 1, ENOSPC, LoadObserver::DISK_FULL,
     LOCAL_COPY},
    {"FlushIoError", kxz::FileFetch::FLUSH, 1, EIO, LoadObserver::IO_ERROR,
     LOCAL_COPY},
    {"CloseDiskFull", kxz::FileFetch::CLOSE, 1, ENOSPC, LoadObserver::DISK_FULL,
     LOCAL_COPY},
    {"CloseIoError", kxz::FileFetch::CLOSE, 1, EIO, LoadObserver::IO_ERROR,
     LOCAL_COPY},
    {"ReplaceDenied", kxz::FileFetch::REPLACE, 1, EACCES,
     LoadObserver::LOCAL_DIR_NOT_WRITABLE, LOCAL_DIR},
    {"ReplaceIoError", kxz::FileFetch::REPLACE, 1, EIO, LoadObserver::IO_ERROR,
     LOCAL_COPY},
};

class FetchFaults : public DownloadFaultTest,
                    public ::testing::WithParamInterface<std::tuple<int, int>> {
};

TEST_P(FetchFaults, LeaveTheEarlierCopyWholeAndTheModelEmpty) {
  const Store& subject = kStores[std::get<0>(GetParam())];
  const StepFault& fault = kStepFaults[std::get<1>(GetParam())];
  LoadSamples(subject, dirs.local.Path());
  if (HasFatalFailure()) return;
  dirs.share.Write(subject.file, BigMaster());

  FaultyFetch fetch;
  fetch.FailAt(fault.step, fault.nth, fault.error);
  ExpectFailure(subject, fault.reason, fault.where);
  EXPECT_TRUE(fetch.Failed()) << "the download never made that call";
  // Whatever was created is gone again.
  EXPECT_EQ(fetch.Calls(kxz::FileFetch::CREATE) -
                (fault.step == kxz::FileFetch::CREATE ? 1 : 0),
            fetch.Calls(kxz::FileFetch::REMOVE));
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, FetchFaults,
    ::testing::Combine(
        ::testing::Range(0, 3),
        ::testing::Range(0, static_cast<int>(std::size(kStepFaults)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
      return std::string(kStores[std::get<0>(info.param)].name) +
             kStepFaults[std::get<1>(info.param)].name;
    });

// The same failures on the real file system. Each platform has its own way
// of making the local copy impossible to write or a disk small; they sit in
// LocalDisk, with the faults the platform can make, and the rest of the test
// is the same everywhere.
enum Fault {
  SOURCE_MISSING,      // the share holds no such file
  SHARE_UNREACHABLE,   // the share directory is not there
  LOCAL_DIR_MISSING,   // the client names a directory that does not exist
  LOCAL_NOT_WRITABLE,  // the local copy cannot be replaced
  DISK_FULL,           // the local file system fills up during the copy
};

const char* FaultName(Fault fault) {
  switch (fault) {
    case SOURCE_MISSING: return "SourceMissing";
    case SHARE_UNREACHABLE: return "ShareUnreachable";
    case LOCAL_DIR_MISSING: return "LocalDirMissing";
    case LOCAL_NOT_WRITABLE: return "LocalNotWritable";
    case DISK_FULL: return "DiskFull";
  }
  return "?";
}

#if defined(_WIN32)

// Windows lets anyone add files to a directory marked read-only, and wine
// replaces a read-only file as root does on Linux; what both refuse is
// replacing a file that another program holds open without sharing its
// deletion, as an editor or a virus scanner may. A small disk needs a volume
// of its own, which a test cannot make: FetchFaults' ENOSPC cases stand for
// a full disk here.
const Fault kRealFaults[] = {SOURCE_MISSING, SHARE_UNREACHABLE,
                             LOCAL_DIR_MISSING, LOCAL_NOT_WRITABLE};

class LocalDisk {
 public:
  ~LocalDisk() {
    if (held_ != INVALID_HANDLE_VALUE) ::CloseHandle(held_);
  }

  // Empty when the directory is ready at *local, else why the machine
  // cannot give one.
  std::string Prepare(Fault, const wxString& scratch, wxString* local) {
    *local = scratch;
    return std::string();
  }

  // Empty when the local copy can no longer be replaced, else why.
  std::string MakeUnwritable(const wxString& copy) {
    held_ = ::CreateFileW(copy.wc_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held_ == INVALID_HANDLE_VALUE) {
      return "CreateFile failed: " + std::to_string(::GetLastError());
    }
    return std::string();
  }

 private:
  HANDLE held_ = INVALID_HANDLE_VALUE;
};

#else

const Fault kRealFaults[] = {SOURCE_MISSING, SHARE_UNREACHABLE,
                             LOCAL_DIR_MISSING, LOCAL_NOT_WRITABLE, DISK_FULL};

// A local directory that can be made read-only, or that lies on a small
// disk. Root ignores permissions, so as root a read-only directory is a
// tmpfs remounted read-only; a small disk is always a 64 KiB tmpfs, which
// holds the three sample files with room to spare.
class LocalDisk {
 public:
  ~LocalDisk() {
    if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
    if (read_only_) chmod(path_.fn_str(), 0700);
  }

  // Empty when the directory is ready at *local, else why the machine
  // cannot give one.
  std::string Prepare(Fault fault, const wxString& scratch, wxString* local) {
    path_ = scratch;
    *local = scratch;
    if (fault != DISK_FULL && !(fault == LOCAL_NOT_WRITABLE && geteuid() == 0))
      return std::string();
    const std::string path(mount_point_.Path().fn_str());
    if (mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=64k") != 0) {
      return std::string("cannot mount a tmpfs (") + std::strerror(errno) +
             "); this case needs root and the right to mount";
    }
    mounted_ = path;
    path_ = mount_point_.Path();
    *local = path_;
    return std::string();
  }

  // Empty when the local copy can no longer be replaced, else why: the
  // whole directory becomes read-only.
  std::string MakeUnwritable(const wxString&) {
    if (!mounted_.empty()) {
      if (mount(nullptr, mounted_.c_str(), nullptr,
                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        return std::string("cannot remount read-only: ") + std::strerror(errno);
      }
      return std::string();
    }
    if (chmod(path_.fn_str(), 0500) != 0) return std::strerror(errno);
    read_only_ = true;
    return std::string();
  }

 private:
  TempDir mount_point_;
  std::string mounted_;
  wxString path_;
  bool read_only_ = false;
};

#endif  // _WIN32

class RealFetchFaults
    : public DownloadFaultTest,
      public ::testing::WithParamInterface<std::tuple<int, Fault>> {};

TEST_P(RealFetchFaults, LeaveTheEarlierCopyWholeAndTheModelEmpty) {
  const Store& subject = kStores[std::get<0>(GetParam())];
  const Fault fault = std::get<1>(GetParam());

  LocalDisk disk;
  wxString local;
  const std::string refused = disk.Prepare(fault, dirs.local.Path(), &local);
  if (!refused.empty()) GTEST_SKIP() << refused;
  LoadSamples(subject, local);
  if (HasFatalFailure()) return;

  switch (fault) {
    case SOURCE_MISSING:
      ASSERT_TRUE(wxRemoveFile(dirs.share.File(subject.file)));
      ExpectFailure(subject, LoadObserver::MASTER_MISSING, MASTER);
      break;
    case SHARE_UNREACHABLE:
      ConfigServer::SetShareDirectory(dirs.share.File("gone"));
      ExpectFailure(subject, LoadObserver::SHARE_UNREADABLE, SHARE);
      break;
    case LOCAL_DIR_MISSING:
      GetClient()->SetConfigPath(dirs.local.File("gone"));
      ExpectFailure(subject, LoadObserver::LOCAL_DIR_MISSING, LOCAL_DIR);
      break;
    case LOCAL_NOT_WRITABLE: {
      const std::string failed = disk.MakeUnwritable(
          kxz::ConfigFile(subject.prefix, 1).DownloadPath());
      ASSERT_TRUE(failed.empty()) << failed;
      ExpectFailure(subject, LoadObserver::LOCAL_DIR_NOT_WRITABLE, LOCAL_DIR);
      break;
    }
    case DISK_FULL:
      // Far more than the tmpfs has left, so the copy fails part-way.
      dirs.share.Write(subject.file, BigMaster() + BigMaster() + BigMaster());
      ExpectFailure(subject, LoadObserver::DISK_FULL, LOCAL_COPY);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllConfigurations, RealFetchFaults,
    ::testing::Combine(::testing::Range(0, 3),
                       ::testing::ValuesIn(kRealFaults)),
    [](const ::testing::TestParamInfo<std::tuple<int, Fault>>& info) {
      return std::string(kStores[std::get<0>(info.param)].name) +
             FaultName(std::get<1>(info.param));
    });

}  // namespace
