/*
 * Runs the tool's show command on small XML sets written to a temporary directory and checks the
 * text or JSON it prints. SetUp writes the set, Show runs the command, expects exit code 0 and
 * returns what the output stream holds; the tests then search that string for fragments instead of
 * comparing it whole. The refusal test calls the tool directly, because it expects exit code 2.
 * The chain configuration and the client are reached through global accessors, so TearDown resets
 * both before the next test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "TestFiles.h"
#include "cli/Tool.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"

namespace {

class ShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both switches have slot_base 5, so the tree gives each of them index 5 and slot 50 and marks
    // B, the later one, as hidden. The exclude of network 3 and the master entry for workstation 2
    // also have to surface in the expected text, so changes here must be matched there.
    dir.Write("kxziziziro_001.xml",
              "<k><configuration><source_classes><class name=\"s\" "
              "colour=\"#123456\"/></source_classes></configuration>"
              "<networks><network id=\"3\" name=\"P3\" readonly=\"true\">"
              "<platform name=\"North\" type=\"FM\" position=\"1\">"
              "<switch id=\"A\" slot_base=\"5\"/></platform>"
              "<platform name=\"South\" type=\"FM\" position=\"2\">"
              "<switch id=\"B\" slot_base=\"5\"/></platform>"
              "<platform_groups><group name=\"G\" platforms=\"2\"/>"
              "</platform_groups></network></networks>"
              "<sources><source index=\"1\" name=\"One\" class=\"s\">"
              "<exclude id=\"3\"/></source></sources>"
              "<workstations><workstation id=\"2\"><networks>3</networks>"
              "<tolvan/><platform type=\"FM\"><source id=\"S1\" index=\"1\"/>"
              "</platform></workstation>"
              "<master_workstations>2</master_workstations></workstations>"
              "</k>");
    // Source 9 is not in the configuration above, so its button must print as "9 (no such source)"
    // without failing the command. No chains file is written, which is what yields "(no such
    // file)" in the tree and "present": false in the JSON.
    dir.Write("kxziziziro_mcr_001.xml",
              "<m><platform_sources><platform id=\"7\" name=\"Studios\">"
              "<source id=\"S1\" index=\"1\"/></platform></platform_sources>"
              "<favourites><network id=\"3\"><favourites>7</favourites>"
              "</network></favourites><pages><page id=\"1\" name=\"Main\">"
              "<button row=\"0\" col=\"0\" source=\"1\"/>"
              "<button row=\"1\" col=\"2\" source=\"9\"/></page></pages></m>");
  }
  void TearDown() override {
    TxChainConfiguration::Get()->Clear();
    GetClient()->Reset();
  }

  // A failed EXPECT does not end the test, so the caller still gets the text and runs its own
  // checks. The stream is not emptied here: a second call within one test also returns the earlier
  // output unless the caller clears it first.
  std::string Show(bool json) {
    kxtool::Tool tool(out, err);
    std::vector<wxString> args = {"show", dir.Path()};
    if (json) args.push_back("--json");
    EXPECT_EQ(0, tool.Run(args)) << err.str();
    return out.str();
  }

  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ShowTest, PrintsTheModelAsATree) {
  const std::string text = Show(false);
  // The page grid has headings just for columns in use: buttons at row 0, col 0 and row 1, col 2
  // give "col 0" and "col 2" but no "col 1". A cell without a button prints as a dot.
  const char* const expected[] = {
      "    network 3 \"P3\"  read-only  mvp\n",
      "      platform 1 \"North\"  type \"FM\"\n"
      "        switch \"A\"  index 5  slot 50\n",
      "        switch \"B\"  index 5  slot 50  (hidden from FindSwitch)\n",
      "      group \"G\"  panel \"All\"  platforms 2\n",
      "    source 1 \"One\"  class \"s\"  colour #123456  excluded from "
      "networks 3\n",
      "    workstation 2  networks 3  master  remote\n"
      "      platform \"FM\"  S1=1\n",
      "  crash platform  none\n",
      "    platform 7 \"Studios\"  type \"\"  S1=1\n",
      "    network 3  7 \"Studios\"\n",
      "             col 0  col 2\n"
      "      row 0  1 One  .\n"
      "      row 1  .      9 (no such source)\n",
      "  (no such file)\n",
  };
  for (const char* part : expected) {
    EXPECT_NE(std::string::npos, text.find(part)) << part << "\n" << text;
  }
}

TEST_F(ShowTest, PrintsTheModelAsJson) {
  const std::string json = Show(true);
  // Some fragments span several lines with their indentation, so a change in nesting depth breaks
  // them even when the values stay right.
  const char* const expected[] = {
      "\"configuration\": 1",
      "\"name\": \"B\",\n"
      "                \"index\": 5,\n"
      "                \"slot\": 50,\n"
      "                \"found_by_index\": false",
      "\"colour\": \"#123456\"",
      "\"sources\": {\n              \"S1\": 1\n            }",
      "\"chains\": {\n    \"file\": ",
      "\"present\": false",
  };
  for (const char* part : expected) {
    EXPECT_NE(std::string::npos, json.find(part)) << part << "\n" << json;
  }
}

// The display of a large set is written in parts as it is made: each
// source comes once, in order, and the parts after the sources follow them.
TEST_F(ShowTest, WritesALargeSetWholeAndInOrder) {
  const int count = 3000;
  std::string sources;
  for (int index = 1; index <= count; ++index) {
    sources += "<source index=\"" + std::to_string(index) +
               "\" name=\"Source\" class=\"s\"/>";
  }
  // Overwrites the configuration from SetUp, while the second file written there stays. This set
  // has no workstations, hence "master workstations  none" near the end of the text.
  dir.Write("kxziziziro_001.xml",
            "<k><configuration><source_classes><class name=\"s\" "
            "colour=\"#123456\"/></source_classes></configuration><sources>" +
                sources + "</sources></k>");
  for (bool json : {false, true}) {
    // Without this, the JSON pass would get the text of the first pass in front of its own output.
    out.str("");
    const std::string shown = Show(json);
    size_t at = 0;
    for (int index = 1; index <= count; ++index) {
      // The character after the number ends the match: "source 1 \"Source\"" cannot match source
      // 10, nor can "\"index\": 1,".
      const std::string source =
          json ? "\"index\": " + std::to_string(index) + ",\n"
               : "source " + std::to_string(index) + " \"Source\"";
      const size_t found = shown.find(source, at);
      ASSERT_NE(std::string::npos, found) << json << " " << source;
      // Resuming behind the last hit is what proves the order, since a source printed too early
      // would not be found again.
      at = found + source.size();
    }
    // Looks for source 1 again from one character past its first hit; finding nothing shows that
    // the first part was not written twice.
    EXPECT_EQ(
        std::string::npos,
        shown.find(
            json ? "\"index\": 1,\n" : "source 1 \"Source\"",
            shown.find(json ? "\"index\": 1,\n" : "source 1 \"Source\"") + 1));
    const std::string last = json ? "\"present\": false\n  }\n}\n"
                                  : "master workstations  none\n"
                                    "  crash platform  none\n";
    EXPECT_NE(std::string::npos, shown.find(last, at)) << json;
  }
}

TEST_F(ShowTest, RefusesWhatCannotBeShown) {
  kxtool::Tool tool(out, err);
  dir.Write("kxziziziro_002.xml", "<k/>");
  EXPECT_EQ(2, tool.Run({"show", dir.Path()}));
  EXPECT_NE(std::string::npos,
            err.str().find("holds configurations 1, 2; choose one with -n"))
      << err.str();
  EXPECT_EQ(2, tool.Run({"show", dir.Path(), "-n", "5"}));
  EXPECT_NE(std::string::npos, err.str().find("no file of configuration 5"));
  // A missing chains file is accepted, as the tests above show, but a malformed one stops the
  // command. The error stream still holds the two earlier messages, so each check searches for its
  // own wording.
  dir.Write("kxziziziro_chains_002.xml", "<c><txrouter></c>");
  EXPECT_EQ(2, tool.Run({"show", dir.Path(), "-n", "2"}));
  EXPECT_NE(std::string::npos,
            err.str().find("kxziziziro_chains_002.xml:1: cannot be read as "
                           "XML: the end tag </c> on line 1 does not match "
                           "the start tag <txrouter> on line 1"))
      << err.str();
  // Covers the three runs together: a refused command leaves no partial output.
  EXPECT_EQ("", out.str());
}

}  // namespace
