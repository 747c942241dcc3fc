// kxtool check's gcc and SARIF renderings of one result, which holds a
// finding with a note, a whole-file finding and one about the directory.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "check/FindingCodes.h"
#include "output/CheckReport.h"
#include "output/SarifReport.h"

namespace {

// Builds three findings that take different paths through the renderers: one with a line and a
// note, one that names a file but no line, and one about the directory itself. The first leaves
// severity at its default, which both tests expect to come out as a warning. Both tests also rely
// on the order of the findings list, the SARIF one by index.
kxtool::CheckResult Result() {
  kxtool::CheckResult result;
  result.numbers.push_back(1);
  result.files = 2;
  kxtool::Finding duplicate;
  duplicate.file = "set dir/kxziziziro_001.xml";
  duplicate.line = 8;
  duplicate.code = "duplicate";
  duplicate.message = "<class> skipped";
  duplicate.AddNote(7, "the first <class> is here");
  kxtool::Finding missing;
  missing.file = "set dir/kxziziziro_chains_001.xml";
  missing.severity = kxtool::Finding::NOTE;
  missing.code = "missing-file";
  missing.message = "no chains file";
  kxtool::Finding directory;
  directory.file = "set dir";
  directory.severity = kxtool::Finding::ERROR;
  directory.code = "no-configuration";
  directory.message = "nothing";
  result.findings = {duplicate, missing, directory};
  return result;
}

// A finding without a line loses the whole ":line:column" part, while one with a line gets column
// 1. The note follows its finding at once, on a line of its own with its own number, and carries
// no code in brackets.
TEST(CheckFormatsTest, GccLines) {
  EXPECT_EQ(
      "set dir/kxziziziro_001.xml:8:1: warning: <class> skipped [duplicate]\n"
      "set dir/kxziziziro_001.xml:7:1: note: the first <class> is here\n"
      "set dir/kxziziziro_chains_001.xml: note: no chains file "
      "[missing-file]\n"
      "set dir: error: nothing [no-configuration]\n",
      kxtool::CheckReport::Gcc(Result()));
}

TEST(CheckFormatsTest, SarifRunRulesAndResults) {
  // Parsing the text back makes the checks independent of key order and spacing, and malformed
  // JSON throws and so fails the test.
  const nlohmann::json log = nlohmann::json::parse(
      kxtool::SarifReport::Log("set dir", Result(), "1.2.3"));
  EXPECT_EQ("2.1.0", log["version"]);
  ASSERT_EQ(1u, log["runs"].size());
  const nlohmann::json& run = log["runs"][0];
  const nlohmann::json& driver = run["tool"]["driver"];
  EXPECT_EQ("kxtool", driver["name"]);
  EXPECT_EQ("1.2.3", driver["version"]);
  // A rule for every code of the registry, each with a help link to its row.
  ASSERT_EQ(kxtool::FindingCodes::All().size(), driver["rules"].size());
  for (const nlohmann::json& rule : driver["rules"]) {
    const std::string id = rule["id"];
    EXPECT_NE(std::string::npos,
              rule["helpUri"].get<std::string>().find("#code-" + id));
    EXPECT_FALSE(rule["shortDescription"]["text"].get<std::string>().empty());
  }
  const std::string base = run["originalUriBaseIds"]["CHECKDIR"]["uri"];
  // rfind with position 0 can match only at the start, so a result of 0 means that the URI has
  // this prefix.
  EXPECT_EQ(0u, base.rfind("file:///", 0));
  // The space must be percent-encoded, and the closing slash matters: a relative URI resolved
  // against a base without it would replace "set%20dir" instead of landing inside it.
  EXPECT_NE(std::string::npos, base.find("/set%20dir/"));

  const nlohmann::json& results = run["results"];
  ASSERT_EQ(3u, results.size());
  const nlohmann::json& first = results[0];
  EXPECT_EQ("duplicate", first["ruleId"]);
  // ruleIndex is a position in the driver's rules array, so following it must lead back to the
  // rule named by ruleId.
  EXPECT_EQ("duplicate", driver["rules"][first["ruleIndex"].get<int>()]["id"]);
  EXPECT_EQ("warning", first["level"]);
  EXPECT_EQ("<class> skipped", first["message"]["text"]);
  const nlohmann::json& where = first["locations"][0]["physicalLocation"];
  // The location drops the "set dir/" of the finding's file, because CHECKDIR already stands for
  // that directory.
  EXPECT_EQ("kxziziziro_001.xml", where["artifactLocation"]["uri"]);
  EXPECT_EQ("CHECKDIR", where["artifactLocation"]["uriBaseId"]);
  EXPECT_EQ(8, where["region"]["startLine"]);
  ASSERT_EQ(1u, first["relatedLocations"].size());
  EXPECT_EQ(
      7,
      first["relatedLocations"][0]["physicalLocation"]["region"]["startLine"]);
  EXPECT_EQ("the first <class> is here",
            first["relatedLocations"][0]["message"]["text"]);
  // A whole file stands at its first line; the directory has no location.
  EXPECT_EQ("note", results[1]["level"]);
  EXPECT_EQ(
      1, results[1]["locations"][0]["physicalLocation"]["region"]["startLine"]);
  EXPECT_EQ("error", results[2]["level"]);
  // The json is const, and indexing a const object with an absent key is undefined, so absence is
  // tested with contains.
  EXPECT_FALSE(results[2].contains("locations"));
}

}  // namespace
