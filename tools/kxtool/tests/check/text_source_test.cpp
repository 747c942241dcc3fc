#include <gtest/gtest.h>

#include <string>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "TestFiles.h"
#include "check/Checker.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"
#include "files/DiskFiles.h"
#include "files/MemoryFiles.h"
#include "output/CheckReport.h"

using kxtool::Checker;
using kxtool::CheckResult;
using kxtool::ConfigDirectory;
using kxtool::DiskFiles;
using kxtool::FileKind;
using kxtool::MemoryFiles;

namespace {

// Both reports, which between them hold every field of every finding.
std::string Report(const ConfigDirectory& directory,
                   const kxtool::TextSource* source) {
  CheckResult result;
  const Checker checker(directory, source);
  checker.Check(1, &result);
  GetClient()->Reset();
  return std::string((kxtool::CheckReport::Text(result) +
                      kxtool::CheckReport::Json(directory.Path(), result))
                         .utf8_str());
}

// The scratch directories of this process left in the temporary folder.
int ScratchLeft() {
  wxDir temp(wxFileName::GetTempDir());
  int left = 0;
  wxString name;
  const wxString mine = wxString::Format("kxtool-%lu-*", wxGetProcessId());
  for (bool more = temp.GetFirst(&name, mine, wxDIR_DIRS); more;
       more = temp.GetNext(&name)) {
    ++left;
  }
  return left;
}

// The three files of configuration 1 of a directory, read into memory and
// checked under the directory's own name, where nothing on disk is read.
class MemoryTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(MemoryTexts, GiveTheFindingsOfTheSameFilesOnDisk) {
  const ConfigDirectory directory(SourcePath(GetParam()));
  MemoryFiles memory;
  for (int kind = 0; kind < kxtool::kFileKinds; ++kind) {
    const wxString path = directory.FilePath(static_cast<FileKind>(kind), 1);
    std::string bytes;
    if (DiskFiles().Read(path, &bytes)) memory.Set(path, bytes);
  }
  const std::string on_disk = Report(directory, nullptr);
  EXPECT_EQ(Report(directory, &memory), on_disk);
  EXPECT_EQ(ScratchLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, MemoryTexts,
                         ::testing::Values("examples/share", "examples/bad",
                                           "examples/changed"));

// An editor's set: one file held unsaved, the others read from disk. The
// findings are those of the set with the unsaved text saved, and the file
// on disk is left as it was.
TEST(MemoryOverDisk, ChecksTheUnsavedTextWithTheFilesOnDisk) {
  const char kSwitching[] =
      "<k><networks><network id=\"1\"><platform position=\"1\">"
      "<switch id=\"A\" slot_base=\"5\"/></platform></network></networks>"
      "<sources><source index=\"1\"/></sources></k>";
  // Source 2 names nothing, and the second line is not XML.
  const char kUnsaved[] =
      "<mcr><platform_sources><source index=\"2\"/></platform_sources>\n"
      "<pages></mcr>";
  const wxString mcr = ConfigDirectory::FileName(kxtool::MCR, 1);
  const TempDir dir;
  dir.Write(ConfigDirectory::FileName(kxtool::SWITCHING, 1), kSwitching);
  dir.Write(mcr, kUnsaved);
  const ConfigDirectory directory(dir.Path());
  const std::string saved = Report(directory, nullptr);
  dir.Write(mcr, "<mcr/>");

  const DiskFiles disk;
  MemoryFiles editor(&disk);
  editor.Set(directory.FilePath(kxtool::MCR, 1), kUnsaved);
  const std::string unsaved = Report(directory, &editor);
  EXPECT_EQ(unsaved, saved);
  EXPECT_NE(unsaved.find("not-xml"), std::string::npos) << unsaved;
  EXPECT_EQ(dir.Read(mcr), "<mcr/>");
  EXPECT_EQ(ScratchLeft(), 0);
}

// A file only the editor holds counts as there; one it does not hold and
// the disk lacks is missing, as on disk.
TEST(MemoryOverDisk, NamesWhatNeitherHolds) {
  const TempDir dir;
  const ConfigDirectory directory(dir.Path());
  const DiskFiles disk;
  MemoryFiles editor(&disk);
  editor.Set(directory.FilePath(kxtool::CHAINS, 1), "<chains/>");
  CheckResult result;
  Checker(directory, &editor).Check(1, &result);
  GetClient()->Reset();
  EXPECT_EQ(result.files, 1);
  ASSERT_EQ(result.findings.size(), 2u);
  EXPECT_EQ(result.findings[0].code, "missing-file");
  EXPECT_EQ(result.findings[0].file, directory.FilePath(kxtool::SWITCHING, 1));
  EXPECT_EQ(result.findings[1].file, directory.FilePath(kxtool::MCR, 1));
}

}  // namespace
