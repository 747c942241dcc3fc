/*
 * Checks that the registry of finding codes, the two documents that list it and the checker agree.
 * Two tests read README.md and docs/formats.md from the source tree as plain text and compare
 * their rows, in order, with rows built from FindingCodes::All(), so a code that is added, moved
 * or changed has to be altered in both. The others look codes up through FindingCodes::Find and
 * run the checker over the example sets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "check/Checker.h"
#include "check/FindingCodes.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"

using kxtool::Finding;
using kxtool::FindingCodes;

namespace {

// "code severity" for each row of the README's table of codes, in order.
std::vector<std::string> ReadmeCodes() {
  std::ifstream readme(SourcePath("README.md").fn_str());
  std::vector<std::string> rows;
  std::string line;
  bool in_table = false;
  const std::string anchor = "| <a id=\"code-";
  while (std::getline(readme, line)) {
    if (line.rfind("### kxtool check: finding codes", 0) == 0) {
      in_table = true;
    } else if (in_table && line.rfind("#", 0) == 0) {
      // The first heading of any level after the table's own ends the search, so a later section
      // cannot add rows.
      break;
    }
    if (!in_table || line.rfind(anchor, 0) != 0) continue;
    const size_t start = anchor.size();
    const std::string code = line.substr(start, line.find('"', start) - start);
    // The severity is the second cell.
    const size_t cell = line.find("| ", line.find('|', 1)) + 2;
    // The search for the closing bar began at index 1 to pass over the bar that opens the row.
    // From a cell "| error |" this takes "error", the text up to the next space, so a severity has
    // to be one word.
    rows.push_back(code + " " + line.substr(cell, line.find(' ', cell) - cell));
    // The code cell shows the code it anchors.
    EXPECT_NE(line.find("`" + code + "`"), std::string::npos) << line;
  }
  return rows;
}

TEST(FindingCodes, ReadmeTableListsTheRegistryInOrder) {
  std::vector<std::string> registry;
  for (const FindingCodes::Code& code : FindingCodes::All()) {
    registry.push_back(std::string(code.code) + " " +
                       Finding::SeverityName(code.severity));
  }
  EXPECT_EQ(ReadmeCodes(), registry);
}

TEST(FindingCodes, EveryCodeIsListedOnce) {
  for (const FindingCodes::Code& code : FindingCodes::All()) {
    // Comparing addresses, not text, is what finds a duplicate: Find can return only one of two
    // entries with the same code.
    EXPECT_EQ(FindingCodes::Find(code.code), &code) << code.code;
  }
  EXPECT_EQ(FindingCodes::Find("no-such-code"), nullptr);
}

// The table of docs/formats.md, row by row: code, severity and what the
// schema sees of it.
TEST(FindingCodes, TheFormatsDocumentSaysWhatTheSchemaSeesOfEach) {
  std::vector<std::string> expected;
  for (const FindingCodes::Code& code : FindingCodes::All()) {
    expected.push_back(std::string("| [`") + code.code +
                       "`](../README.md#code-" + code.code + ") | " +
                       Finding::SeverityName(code.severity) + " | " +
                       code.schema + " |");
  }
  std::ifstream in(SourcePath("docs/formats.md").fn_str());
  std::vector<std::string> rows;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      // Each second-level heading sets this anew, so the next one closes the section; a "### "
      // heading does not match and stays inside.
      inside = line == "## Findings of kxtool check and the schema";
    }
    if (inside && line.rfind("| [`", 0) == 0) rows.push_back(line);
  }
  std::string all;
  for (const std::string& row : expected) all += row + "\n";
  EXPECT_EQ(expected, rows) << "docs/formats.md should have:\n" << all;
}

// What the checker reports is in the registry, with the registry's severity.
TEST(FindingCodes, TheExampleSetsReportRegisteredCodesOnly) {
  for (const char* set :
       {"examples/bad", "examples/share", "examples/changed"}) {
    const kxtool::ConfigDirectory directory(SourcePath(set));
    kxtool::CheckResult result;
    const kxtool::Checker checker(directory);
    for (unsigned long n : directory.Numbers()) checker.Check(n, &result);
    for (const Finding& finding : result.findings) {
      const FindingCodes::Code* code = FindingCodes::Find(finding.code);
      // Fatal, because the next line reads through the pointer.
      ASSERT_NE(code, nullptr) << finding.Format();
      EXPECT_EQ(code->severity, finding.severity) << finding.Format();
    }
  }
  GetClient()->Reset();
}

}  // namespace
