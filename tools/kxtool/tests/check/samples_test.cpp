#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <wx/tokenzr.h>

#include "TestFiles.h"
#include "check/Checker.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"
#include "output/CheckReport.h"

using kxtool::Checker;
using kxtool::CheckResult;
using kxtool::ConfigDirectory;
using kxtool::Finding;

namespace {

// file, line, code, where the note is: its line in the same file, FILE:LINE
// in another, "" for none
typedef std::tuple<std::string, int, std::string, std::string> Expected;

CheckResult CheckSample(const char* directory) {
  const ConfigDirectory sample(SourcePath(directory));
  CheckResult result;
  const Checker checker(sample);
  for (unsigned long number : sample.Numbers()) checker.Check(number, &result);
  GetClient()->Reset();
  return result;
}

wxString Cell(const wxArrayString& cells, size_t i) {
  return wxString(cells[i]).Trim().Trim(false);
}

int NumberCell(const wxArrayString& cells, size_t i) {
  long number = 0;
  Cell(cells, i).ToLong(&number);
  return static_cast<int>(number);
}

// The rows of the README's tables whose file starts with prefix:
// | file | line | code | note | mistake |.
std::vector<Expected> DocumentedFindings(const std::string& prefix) {
  std::ifstream readme(SourcePath("examples/bad/README.md").fn_str());
  std::vector<Expected> rows;
  std::string line;
  while (std::getline(readme, line)) {
    if (line.rfind("| " + prefix + "kxziziziro", 0) != 0) continue;
    const wxArrayString cells = wxStringTokenize(line, "|", wxTOKEN_STRTOK);
    if (cells.size() < 5) continue;
    rows.emplace_back(
        std::string(Cell(cells, 0).utf8_str()).substr(prefix.size()),
        NumberCell(cells, 1), std::string(Cell(cells, 2).utf8_str()),
        std::string(Cell(cells, 3).utf8_str()));
  }
  return rows;
}

TEST(Samples, TheShippedSetIsClean) {
  const CheckResult result = CheckSample("examples/share");
  EXPECT_EQ(6, result.files);
  EXPECT_TRUE(result.findings.empty())
      << kxtool::CheckReport::Text(result).utf8_str();
  EXPECT_EQ(0, result.ExitStatus());
}

// The README of the bad set is the list of its mistakes; the check must
// report exactly those, each on its line.
TEST(Samples, TheBadSetGivesTheDocumentedFindings) {
  const std::vector<Expected> documented = DocumentedFindings("");
  ASSERT_GE(documented.size(), 30u);
  const CheckResult result = CheckSample("examples/bad");
  std::vector<Expected> reported;
  for (const Finding& f : result.findings) {
    EXPECT_NE(Finding::ERROR, f.severity) << f.Format().utf8_str();
    EXPECT_LE(f.notes.size(), 1u) << f.Format().utf8_str();
    std::string note;
    for (const Finding::Note& n : f.notes) {
      note = std::to_string(n.line);
      if (n.file != f.file) {
        note = std::string(n.file.AfterLast('/').utf8_str()) + ":" + note;
      }
    }
    reported.emplace_back(std::string(f.file.AfterLast('/').utf8_str()), f.line,
                          std::string(f.code.utf8_str()), note);
  }
  EXPECT_EQ(documented, reported);
  EXPECT_EQ(1, result.ExitStatus());
}

// The files of unusable/ are each one error, in the README's words.
TEST(Samples, TheUnusableSetSaysWhyOfEachFile) {
  const std::vector<Expected> documented = DocumentedFindings("unusable/");
  ASSERT_EQ(3u, documented.size());
  const CheckResult result = CheckSample("examples/bad/unusable");
  std::vector<Expected> reported;
  for (const Finding& f : result.findings) {
    EXPECT_EQ(Finding::ERROR, f.severity) << f.Format().utf8_str();
    reported.emplace_back(std::string(f.file.AfterLast('/').utf8_str()), f.line,
                          std::string(f.code.utf8_str()), std::string());
  }
  EXPECT_EQ(documented, reported);
  EXPECT_EQ(2, result.ExitStatus());
}

}  // namespace
