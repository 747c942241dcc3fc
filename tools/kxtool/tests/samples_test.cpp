/*
 * Runs the checker over two directories of sample configurations and compares the findings with
 * what is expected: none for the shared set, and for the bad set the rows of its own README. The
 * README is thus test data, and its rows must change together with the files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <wx/tokenzr.h>

#include "CheckReport.h"
#include "Checker.h"
#include "ConfigDirectory.h"
#include "TestFiles.h"
#include "csi/CSIClient.h"

using kxtool::Checker;
using kxtool::CheckResult;
using kxtool::ConfigDirectory;
using kxtool::Finding;

namespace {

typedef std::tuple<std::string, int, std::string> Expected;  // file, line, code

// Gathers the findings of all numbers in one result and resets the process-wide client once, after
// the last number.
CheckResult CheckSample(const char* directory) {
  const ConfigDirectory sample(SourcePath(directory));
  CheckResult result;
  const Checker checker(sample);
  for (unsigned long number : sample.Numbers()) checker.Check(number, &result);
  GetClient()->Reset();
  return result;
}

// The rows of the README's table: | file | line | code | mistake |.
std::vector<Expected> DocumentedFindings() {
  std::ifstream readme(SourcePath("examples/bad/README.md").fn_str());
  std::vector<Expected> rows;
  std::string line;
  while (std::getline(readme, line)) {
    if (line.rfind("| kxziziziro", 0) != 0) continue;
    // wxTOKEN_STRTOK drops empty tokens, so the bar that opens the row yields no cell and cells[0]
    // is the file.
    const wxArrayString cells = wxStringTokenize(line, "|", wxTOKEN_STRTOK);
    if (cells.size() < 3) continue;
    long number = 0;
    wxString(cells[1]).Trim().Trim(false).ToLong(&number);
    rows.emplace_back(
        std::string(wxString(cells[0]).Trim().Trim(false).utf8_str()),
        static_cast<int>(number),
        std::string(wxString(cells[2]).Trim().Trim(false).utf8_str()));
  }
  return rows;
}

TEST(Samples, TheShippedSetIsClean) {
  const CheckResult result = CheckSample("examples/share");
  EXPECT_EQ(3, result.files);
  EXPECT_TRUE(result.findings.empty())
      << kxtool::CheckReport::Text(result).utf8_str();
  EXPECT_EQ(0, result.ExitStatus());
}

// The README of the bad set is the list of its mistakes; the check must
// report exactly those, each on its line.
TEST(Samples, TheBadSetGivesTheDocumentedFindings) {
  const std::vector<Expected> documented = DocumentedFindings();
  // An unreadable README gives no rows, and this stops the test then.
  ASSERT_GE(documented.size(), 30u);
  const CheckResult result = CheckSample("examples/bad");
  std::vector<Expected> reported;
  for (const Finding& f : result.findings) {
    EXPECT_EQ(Finding::WARNING, f.severity) << f.Format().utf8_str();
    // Only the name after the last slash is kept, as the README gives it.
    reported.emplace_back(std::string(f.file.AfterLast('/').utf8_str()), f.line,
                          std::string(f.code.utf8_str()));
  }
  // The comparison includes order and repeats, so the README rows must stand in the order of the
  // report.
  EXPECT_EQ(documented, reported);
  EXPECT_EQ(1, result.ExitStatus());
}

}  // namespace
