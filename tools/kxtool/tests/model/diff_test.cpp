/*
 * Runs the diff command of kxtool::Tool on pairs of configuration sets and checks its exit status
 * and printed text: 0 when the loaded models are equal, 1 when they differ, 2 when a comparison is
 * refused. The fixture tests write one base set of three XML files into two temporary directories,
 * alter texts in one of them and look for the expected lines. The sample tests do the same with
 * the examples in the source tree, and hold the README and the help text to the real output.
 * Loading leaves state in the TxChainConfiguration and the client, so fixture and sample tests
 * clear both at their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filefn.h>

#include "TestFiles.h"
#include "cli/Tool.h"
#include "csi/CSIClient.h"
#include "output/DiffReport.h"
#include "txchain/TxChainConfiguration.h"

namespace {

const char* const kNames[3] = {"kxziziziro_001.xml", "kxziziziro_mcr_001.xml",
                               "kxziziziro_chains_001.xml"};

// One of everything the diff compares, each once.
const char* const kBase[3] = {
    "<k><configuration><source_classes><class name=\"s\" colour=\"#123456\"/>"
    "</source_classes></configuration>"
    "<networks><network id=\"1\" name=\"P1\">"
    "<platform name=\"North\" type=\"FM\" position=\"2\">"
    "<switch id=\"B\" slot_base=\"21\"/></platform>"
    "<platform_groups><group name=\"G\" platforms=\"2\"/></platform_groups>"
    "</network></networks>"
    "<sources><source index=\"1\" name=\"One\" class=\"s\">"
    "<monitor id=\"mcr\" index=\"11\"/></source>"
    "<source index=\"2\" name=\"Two\" class=\"s\"/></sources>"
    "<workstations><workstation id=\"3\"><networks>1</networks>"
    "<platform type=\"FM\"><source id=\"S1\" index=\"1\"/></platform>"
    "</workstation><master_workstations>3</master_workstations>"
    "</workstations>"
    "<crash_platform><source id=\"T\" index=\"2\"/></crash_platform></k>",
    "<m><platform_sources><platform id=\"7\" name=\"Studios\" type=\"FM\">"
    "<source id=\"S1\" index=\"1\"/></platform></platform_sources>"
    "<favourites><network id=\"1\"><favourites>7</favourites></network>"
    "</favourites><pages><page id=\"1\" name=\"Main\" colour=\"#fff\">"
    "<button row=\"0\" col=\"1\" source=\"1\"/></page></pages></m>",
    "<chains><txrouter><network id=\"1\" label=\"P1\"><platform id=\"2\">"
    "<mr_selected index=\"5\"/><dcs_p driver=\"101\"><input>1</input>"
    "</dcs_p></platform></network></txrouter></chains>",
};

// Replaces the first occurrence only, so a from text that occurs more than once must be made long
// enough to hit the right one. A text that is not found fails the test instead of silently
// comparing two equal sets.
std::string Replaced(std::string text, const std::string& from,
                     const std::string& to) {
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns a string. The text then comes back unchanged.
  const size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Holds an OLD and a NEW directory that start out equal, so whatever a diff reports comes from the
// change a test has made.
class DiffTest : public ::testing::Test {
 protected:
  // Tests also call this between cases to put all three files of both directories back to the
  // base. It overwrites those files only; other files a test has written stay.
  void SetUp() override {
    for (int kind = 0; kind < 3; ++kind) {
      before.Write(kNames[kind], kBase[kind]);
      after.Write(kNames[kind], kBase[kind]);
    }
  }
  // Both objects are reached through global accessors and outlive the fixture, so what the last
  // diff loaded would otherwise still be there for the next test.
  void TearDown() override {
    TxChainConfiguration::Get()->Clear();
    GetClient()->Reset();
  }

  // NEW is the base with one text of one file replaced.
  void Change(int kind, const std::string& from, const std::string& to) {
    // Starts from kBase, not from the file as it now stands: a second change to the same kind
    // drops the first, while changes to different kinds add up until SetUp runs again.
    after.Write(kNames[kind], Replaced(kBase[kind], from, to));
  }

  // Takes the arguments after the command name and returns the exit status. Both streams are
  // emptied first, so out and err describe the latest run only; a test must read them before it
  // calls this again.
  int Diff(std::vector<wxString> args) {
    out.str("");
    err.str("");
    kxtool::Tool tool(out, err);
    args.insert(args.begin(), "diff");
    return tool.Run(args);
  }
  // The plain comparison, OLD first: swapping the paths would turn every "+" into "-" and reverse
  // the values around "->".
  int Diff() { return Diff({before.Path(), after.Path()}); }

  // OLD, the left side of "->" in the output; after is NEW.
  TempDir before;
  TempDir after;
  std::ostringstream out;
  std::ostringstream err;
};

// One edit of the base set and the output it must lead to.
struct Case {
  const char* what;
  int kind;  // the file of NEW that differs: 0 switching, 1 MCR, 2 chains
  const char* from;
  const char* to;
  // In NEW's output, in this order; "NEW/" stands for NEW's directory. A
  // note under a change follows its line; the line after a change without
  // one is the next change.
  std::vector<std::string> lines;
};

// Each case makes one edit and must give exit status 1 and its lines in the given order.
TEST_F(DiffTest, ListsEachKindOfChange) {
  // One string holding several output lines demands that they stand next to each other; separate
  // strings allow other lines between them. A string ending in "summary\n" therefore proves that
  // no note and no further change follows. A slot base of 21 shows as slot 210 and 22 as 220, so
  // one edit yields two changes. In "switch lookup", platform 1 gets a switch with slot base 21 as
  // well, which hides switch B of platform 2 though B itself was not edited.
  const Case cases[] = {
      {"slot of a switch",
       0,
       "slot_base=\"21\"",
       "slot_base=\"22\"",
       {"networks\n"
        "  ~ network 1 platform 2 \"North\" switch B: index 21 -> 22\n"
        "  ~ network 1 platform 2 \"North\" switch B: slot 210 -> 220\n"}},
      {"switch lookup",
       0,
       "<platform name=\"North\"",
       "<platform name=\"South\" type=\"FM\" position=\"1\">"
       "<switch id=\"A\" slot_base=\"21\"/></platform><platform name=\"North\"",
       {"  + network 1 platform 1 \"South\"\n",
        "  ~ network 1 platform 2 \"North\" switch B: switch lookup holds it "
        "-> hidden\n"}},
      {"platform renamed",
       0,
       "\"North\"",
       "\"Norra\"",
       {"  ~ network 1 platform 2 \"Norra\": name \"North\" -> \"Norra\"\n"}},
      {"network added",
       0,
       "</networks>",
       "<network id=\"5\" name=\"P5\"/></networks>",
       {"  + network 5\n"}},
      {"platform left a group",
       0,
       "platforms=\"2\"",
       "platforms=\"\"",
       {"  ~ network 1 group \"G\": platforms 2 -> none\n"}},
      {"source renamed",
       0,
       "name=\"One\"",
       "name=\"Uno\"",
       {"sources\n  ~ source 1 \"Uno\": name \"One\" -> \"Uno\"\n"}},
      {"source re-coloured by its class",
       0,
       "<source index=\"2\" name=\"Two\" class=\"s\"/>",
       "<source index=\"2\" name=\"Two\" class=\"t\"/>",
       {"  ~ source 2 \"Two\": class \"s\" -> \"t\"\n"
        "  ~ source 2 \"Two\": colour #123456 -> #777575\n"}},
      {"class re-coloured",
       0,
       "colour=\"#123456\"",
       "colour=\"#654321\"",
       {"  ~ source 1 \"One\": colour #123456 -> #654321\n",
        "  ~ source 2 \"Two\": colour #123456 -> #654321\n"}},
      {"monitor",
       0,
       "index=\"11\"",
       "index=\"12\"",
       {"  ~ source 1 \"One\": monitors mcr=11 -> mcr=12\n"}},
      {"exclusion",
       0,
       "<source index=\"2\" name=\"Two\" class=\"s\"/>",
       "<source index=\"2\" name=\"Two\" class=\"s\"><exclude id=\"1\"/>"
       "</source>",
       {"  ~ source 2 \"Two\": excluded from networks none -> 1\n"}},
      {"source removed",
       0,
       "<source index=\"2\" name=\"Two\" class=\"s\"/>",
       "",
       {"  - source 2 \"Two\"\n"}},
      {"networks of a workstation",
       0,
       "<networks>1</networks>",
       "<networks></networks>",
       {"workstations\n  ~ workstation 3: networks 1 -> none\n"}},
      {"source platform of a workstation",
       0,
       "<platform type=\"FM\"><source id=\"S1\" index=\"1\"/>",
       "<platform type=\"FM\"><source id=\"S1\" index=\"2\"/>",
       {"  ~ workstation 3 platform FM: sources S1=1 -> S1=2\n"}},
      {"master workstations",
       0,
       "<master_workstations>3",
       "<master_workstations>",
       {"master workstations\n  ~ master workstations: 3 -> none\n",
        "workstations\n  ~ workstation 3: master yes -> no\n"}},
      {"crash platform",
       0,
       "<source id=\"T\" index=\"2\"/>",
       "<source id=\"T\" index=\"1\"/>",
       {"crash platform\n  ~ crash platform: T=2 -> T=1\n"}},
      {"crash platform without sources",
       0,
       "<crash_platform><source id=\"T\" index=\"2\"/></crash_platform>",
       "<crash_platform/>",
       {"crash platform\n  ~ crash platform: T=2 -> no sources\n"}},
      {"no crash platform",
       0,
       "<crash_platform><source id=\"T\" index=\"2\"/></crash_platform>",
       "",
       {"crash platform\n  ~ crash platform: T=2 -> none\n"}},
      {"MCR platform source",
       1,
       "name=\"Studios\"",
       "name=\"Studio\"",
       {"platform sources\n"
        "  ~ platform 7 \"Studio\": name \"Studios\" -> \"Studio\"\n"}},
      {"favourites",
       1,
       "<favourites>7</favourites>",
       "<favourites></favourites>",
       {"favourites\n  ~ network 1: platforms 7 \"Studios\" -> none\n"}},
      {"button routes another source",
       1,
       "source=\"1\"/></page>",
       "source=\"2\"/></page>",
       {"pages\n  ~ page 1 \"Main\" button row 0 col 1: source 1 \"One\" -> "
        "2 \"Two\"\n"}},
      {"button moved",
       1,
       "col=\"1\"",
       "col=\"2\"",
       {"  - page 1 \"Main\" button row 0 col 1\n"
        "  + page 1 \"Main\" button row 0 col 2\n"}},
      {"chain role on a new device",
       2,
       "driver=\"101\"",
       "driver=\"102\"",
       {"radio networks\n"
        "  ~ radio network 1 \"P1\" platform 2 dcs P: device 101 -> 102\n"}},
      {"chain slot",
       2,
       "<mr_selected index=\"5\"/>",
       "<mr_selected index=\"6\"/>",
       {"  ~ radio network 1 \"P1\" platform 2: main/reserve slot 5 -> 6\n"}},
      {"radio platform removed",
       2,
       "<platform id=\"2\"><mr_selected index=\"5\"/><dcs_p driver=\"101\">"
       "<input>1</input></dcs_p></platform>",
       "",
       {"  - radio network 1 \"P1\" platform 2\n"}},
      {"a discarded network noted on what it defines",
       0,
       "slot_base=\"21\"/></platform><platform_groups>"
       "<group name=\"G\" platforms=\"2\"/></platform_groups></network>",
       "slot_base=\"22\"/></platform><platform_groups>"
       "<group name=\"G\" platforms=\"\"/></platform_groups></network>\n"
       "<network id=\"1\" name=\"P1\"><platform name=\"North\" type=\"FM\" "
       "position=\"2\"><switch id=\"B\" slot_base=\"23\"/></platform>"
       "</network>",
       {"  ~ network 1 platform 2 \"North\" switch B: index 21 -> 22\n"
        "      NEW/kxziziziro_001.xml:2: warning: <network> skipped",
        "  ~ network 1 platform 2 \"North\" switch B: slot 210 -> 220\n"
        "      NEW/kxziziziro_001.xml:2: warning: <network> skipped",
        "  ~ network 1 group \"G\": platforms 2 -> none\nsummary\n"}},
      {"a discarded network that defines nothing changed, noted once",
       0,
       "slot_base=\"21\"/></platform><platform_groups>"
       "<group name=\"G\" platforms=\"2\"/></platform_groups></network>",
       "slot_base=\"22\"/></platform><platform_groups>"
       "<group name=\"G\" platforms=\"\"/></platform_groups></network>\n"
       "<network id=\"1\" name=\"P1\"/>",
       {"  ~ network 1 platform 2 \"North\" switch B: index 21 -> 22\n"
        "      NEW/kxziziziro_001.xml:2: warning: <network> skipped",
        "  ~ network 1 platform 2 \"North\" switch B: slot 210 -> 220\n"
        "  ~ network 1 group \"G\": platforms 2 -> none\nsummary\n"}},
      {"a second button noted on its own cell",
       1,
       "<button row=\"0\" col=\"1\" source=\"1\"/></page>",
       "<button row=\"0\" col=\"1\" source=\"2\"/>"
       "<button row=\"1\" col=\"0\" source=\"1\"/>\n"
       "<button row=\"0\" col=\"1\" source=\"1\"/></page>",
       {"  ~ page 1 \"Main\" button row 0 col 1: source 1 \"One\" -> 2 "
        "\"Two\"\n"
        "      NEW/kxziziziro_mcr_001.xml:2: warning: <button> skipped",
        "  + page 1 \"Main\" button row 1 col 0\nsummary\n"}},
      {"a second button in a cell that did not change, noted nowhere",
       1,
       "<button row=\"0\" col=\"1\" source=\"1\"/></page>",
       "<button row=\"0\" col=\"1\" source=\"1\"/>"
       "<button row=\"1\" col=\"0\" source=\"1\"/>\n"
       "<button row=\"0\" col=\"1\" source=\"2\"/></page>",
       {"pages\n  + page 1 \"Main\" button row 1 col 0\nsummary\n"}},
      {"a list noted on its own value",
       0,
       "<networks>1</networks>",
       "\n<networks>\n1\n</networks>",
       {"  ~ workstation 3: networks 1 -> none\n"
        "      NEW/kxziziziro_001.xml:2: warning: <networks>"}},
      {"a list noted on its own value, not the thing's others",
       0,
       "<networks>1</networks><platform type=\"FM\"><source id=\"S1\" "
       "index=\"1\"/></platform></workstation><master_workstations>3",
       "\n<networks>\n1\n</networks><platform type=\"FM\"><source id=\"S1\" "
       "index=\"1\"/></platform></workstation><master_workstations>",
       {"  ~ workstation 3: master yes -> no\n"
        "  ~ workstation 3: networks 1 -> none\n"
        "      NEW/kxziziziro_001.xml:2: warning: <networks>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, an edit to the MCR file would still be in place when a later case edits the
    // chains file, and its changes would be listed too.
    SetUp();
    Change(c.kind, c.from, c.to);
    EXPECT_EQ(1, Diff()) << err.str();
    const std::string text = out.str();
    const std::string directory = std::string(after.Path().utf8_str()) + "/";
    // End of the last match. Searching on from here is what enforces the order of the lines.
    size_t at = 0;
    // A copy, since the placeholder is replaced in it.
    for (std::string line : c.lines) {
      // Warnings name the file with its directory, which is known only at run time.
      // "NEW/kxziziziro_001.xml:2:" becomes the temporary path followed by
      // "/kxziziziro_001.xml:2:".
      for (size_t new_at; (new_at = line.find("NEW/")) != std::string::npos;) {
        line.replace(new_at, 4, directory);
      }
      const size_t found = text.find(line, at);
      EXPECT_NE(std::string::npos, found) << line << "\n" << text;
      // After a miss the position stays put, so the remaining lines are still looked for and
      // reported on their own.
      if (found != std::string::npos) at = found + line.size();
    }
  }
}

// The reverse of the test above: the files differ as text, yet the exit status must be 0 and the
// output must say "no changes".
TEST_F(DiffTest, WhatLeavesTheModelAloneComparesEqual) {
  // The lines are left empty because nothing is listed. In the last case the first switch B, with
  // slot base 21, stays in force and the later one with 9 is discarded, so NEW equals the base.
  const Case cases[] = {
      {"white space and comments",
       0,
       "<networks>",
       "\n  <!-- the networks -->\n  <networks>\n",
       {}},
      {"case of element names", 0, "<switch id", "<SWITCH id", {}},
      {"element order",
       0,
       "<source index=\"2\" name=\"Two\" class=\"s\"/></sources>",
       "</sources>",
       {}},
      {"skipped element", 0, "</networks>", "<swtich/></networks>", {}},
      {"second definition the loader discards",
       0,
       "<switch id=\"B\" slot_base=\"21\"/>",
       "<switch id=\"B\" slot_base=\"21\"/><switch id=\"B\" slot_base=\"9\"/>",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Change(c.kind, c.from, c.to);
    // Moving an element takes two edits, and Change makes only one. It has removed source 2 from
    // the end; here the file is written again with source 2 also put in before source 1. The case
    // is picked by its text, so renaming it there means renaming it here, or source 2 counts as
    // removed.
    if (std::string(c.what) == "element order") {
      after.Write(kNames[0],
                  Replaced(Replaced(kBase[0], c.from, c.to), "<sources>",
                           "<sources><source index=\"2\" name=\"Two\" "
                           "class=\"s\"/>"));
    }
    EXPECT_EQ(0, Diff()) << out.str() << err.str();
    EXPECT_NE(std::string::npos, out.str().find("no changes\n"));
  }
}

// Names of digits sort as numbers, other names as text; however the two
// kinds mix, a set compares equal to itself. The names are drawn from
// digits, letters and signs, the same in every run.
TEST_F(DiffTest, MixedNamesCompareEqualToThemselves) {
  // Ten characters; sizeof also counts the closing null, hence the - 1 in the index below.
  const char kParts[] = "0125789Aa-";
  // Set once, outside the loop over the rounds, so that each round carries on the sequence and
  // draws further names.
  unsigned seed = 1;
  for (int round = 0; round < 40; ++round) {
    std::string switches;
    for (int i = 0; i < 12; ++i) {
      std::string name;
      // Name lengths go 1, 2, 3 and round again with i.
      for (int length = 1 + i % 3; length > 0; --length) {
        // A linear congruential step; unsigned overflow wraps and is well defined. The low bits of
        // such a sequence repeat quickly, so the index comes from the bits above 16. The first
        // step gives 1103527590, shifted 16838, modulo 10 is 8, so the first name is "a".
        seed = seed * 1103515245u + 12345u;
        name += kParts[(seed >> 16) % (sizeof kParts - 1)];
      }
      // Slot bases run from 30 to 41, so no two switches of a round share one, even when two names
      // come out alike.
      switches += "<switch id=\"" + name + "\" slot_base=\"" +
                  std::to_string(30 + i) + "\"/>";
    }
    const std::string text =
        Replaced(kBase[0], "<switch id=\"B\" slot_base=\"21\"/>", switches);
    // Both sides get the same text, so any change reported comes from the way the names are
    // ordered and matched, not from the data.
    before.Write(kNames[0], text);
    after.Write(kNames[0], text);
    // Stops at the first failing round and prints its switches, which is enough to rebuild the
    // failing set.
    ASSERT_EQ(0, Diff()) << switches << "\n" << out.str();
  }
}

TEST_F(DiffTest, PointsAtWhatTheLoaderPassedOverInNew) {
  Change(0, "<switch id=\"B\" slot_base=\"21\"/>",
         "<switch id=\"B\" slot_base=\"22\"/>\n"
         "<switch id=\"B\" slot_base=\"21\"/>");
  EXPECT_EQ(1, Diff());
  const std::string expected =
      "  ~ network 1 platform 2 \"North\" switch B: slot 210 -> 220\n"
      "      " +
      std::string(after.Path().utf8_str()) + "/kxziziziro_001.xml:2: warning: ";
  EXPECT_NE(std::string::npos, out.str().find(expected)) << out.str();
  // The platform's name is not the switch's business.
  EXPECT_EQ(std::string::npos, out.str().find("name")) << out.str();

  SetUp();
  // An unreadable slot base drops the whole switch, so it is listed as removed rather than
  // changed, with the reason noted beneath it.
  Change(0, "slot_base=\"21\"", "slot_base=\"x21\"");
  EXPECT_EQ(1, Diff());
  EXPECT_NE(std::string::npos,
            out.str().find("  - network 1 platform 2 \"North\" switch B\n"
                           "      "))
      << out.str();
  EXPECT_NE(std::string::npos, out.str().find("[not-a-number]"));
}

TEST_F(DiffTest, SummarisesPerAreaAndAsJson) {
  Change(0, "name=\"One\"", "name=\"Uno\"");
  EXPECT_EQ(1, Diff({before.Path(), after.Path(), "--json"}));
  // The values of a name carry their own quotes, as in the text output, so in JSON they appear
  // escaped inside the string's quotes. The strings span several lines and so also fix the order
  // of the keys and the indentation.
  const char* const expected[] = {
      "\"area\": \"sources\",\n"
      "      \"change\": \"changed\",\n"
      "      \"subject\": \"source 1 \\\"Uno\\\"\",\n"
      "      \"what\": \"name\",\n"
      "      \"old\": \"\\\"One\\\"\",\n"
      "      \"new\": \"\\\"Uno\\\"\",\n"
      "      \"notes\": []",
      ("\"summary\": [\n    {\n      \"area\": \"sources\",\n"
       "      \"added\": 0,\n      \"removed\": 0,\n      \"changed\": 1\n"),
      "\"changes_in_all\": 1",
  };
  for (const char* part : expected) {
    EXPECT_NE(std::string::npos, out.str().find(part)) << part << out.str();
  }
  // The same change without --json: the summary has one row for the area, and the total is in the
  // singular, "1 change".
  EXPECT_EQ(1, Diff());
  EXPECT_NE(std::string::npos,
            out.str().find("summary\n  sources  0 added  0 removed  1 changed\n"
                           "1 change\n"))
      << out.str();
}

// A NEW that loads with warnings says so under the summary, with the count
// and the command that lists them, whether or not the models differ; the
// exit status stays that of the comparison.
TEST_F(DiffTest, TellsOfAFlawedNew) {
  // The command as the output must show it, with NEW's directory and its configuration number. It
  // expects the temporary path to appear without quotes.
  const std::string command =
      "kxtool check " + std::string(after.Path().utf8_str()) + " -n 1";
  // As a JSON string writes it: a Windows path's backslashes doubled.
  std::string json_command;
  for (char c : command) {
    json_command += c == '\\' ? std::string("\\\\") : std::string(1, c);
  }
  // The base's page colour "#fff" is one warning already.
  EXPECT_EQ(0, Diff());
  EXPECT_NE(std::string::npos,
            out.str().find("no changes\nnew has 1 warning; " + command +
                           " lists it\n"))
      << out.str();
  // The JSON form gives the count and the command as separate fields, and status 0 still holds
  // although there is a warning.
  EXPECT_EQ(0, Diff({before.Path(), after.Path(), "--json"}));
  EXPECT_NE(std::string::npos,
            out.str().find("\"warnings\": 1,\n    \"check\": \"" +
                           json_command + "\""))
      << out.str();

  // An unknown attribute changes nothing in the model; a readonly of "True"
  // reads as the base's empty one.
  Change(0, "<network id=\"1\" name=\"P1\">",
         "<network id=\"1\" name=\"P1\" nmae=\"x\" readonly=\"True\">");
  // The edit is in the switching file, so the page colour in the MCR file still gives its one
  // warning; the two attributes make it three, and the wording turns to the plural.
  EXPECT_EQ(0, Diff());
  EXPECT_NE(std::string::npos,
            out.str().find("no changes\nnew has 3 warnings; " + command +
                           " lists them\n"))
      << out.str();

  SetUp();
  // The opposite case: the six-digit colour removes the only warning but changes the model, so the
  // status is 1 and the text says nothing of warnings.
  Change(1, "colour=\"#fff\"", "colour=\"#ffffff\"");
  EXPECT_EQ(1, Diff());
  EXPECT_EQ(std::string::npos, out.str().find("warning")) << out.str();
  // JSON keeps the field and writes 0 where the text leaves the sentence out.
  EXPECT_EQ(1, Diff({before.Path(), after.Path(), "--json"}));
  EXPECT_NE(std::string::npos, out.str().find("\"warnings\": 0")) << out.str();
}

// The command runs as shown, in the system's shell.
TEST(DiffReport, NamesTheCheckCommandAsTheShellReadsIt) {
  // The sets are filled in by hand and no files are loaded; the report takes the number, the
  // warning count and the directory from them.
  kxtool::DiffReport::Set before;
  kxtool::DiffReport::Set after;
  after.number = 2;
  after.warnings = 1;
  // A plain path is shown bare and one with a space is quoted. Inside single quotes a shell cannot
  // escape a quote, so it's becomes 'it', then \', then 's': the quoting is closed, the quote
  // escaped and the quoting opened again.
  const struct {
    const char* directory;
    const char* command;
  } cases[] = {
      {"sets/new", "kxtool check sets/new -n 2"},
#ifdef _WIN32
      {"C:\\sets\\new", "kxtool check C:\\sets\\new -n 2"},
      {"my sets", "kxtool check \"my sets\" -n 2"},
#else
      {"my sets", "kxtool check 'my sets' -n 2"},
      {"it's", "kxtool check 'it'\\''s' -n 2"},
#endif
  };
  for (const auto& c : cases) {
    after.directory = c.directory;
    // The empty list means no changes, so the sentence about warnings must appear even when the
    // two sets do not differ.
    const wxString text = kxtool::DiffReport::Text(before, after, {});
    EXPECT_NE(wxNOT_FOUND, text.Find(wxString("new has 1 warning; ") +
                                     c.command + " lists it\n"))
        << text;
  }
}

// One directory can hold several numbered sets. Both ways of giving an option are used here, the
// value as the next argument and after "=".
TEST_F(DiffTest, ComparesTwoNumbersOfOneDirectory) {
  before.Write("kxziziziro_002.xml",
               Replaced(kBase[0], "name=\"One\"", "name=\"Uno\""));
  EXPECT_EQ(1, Diff({before.Path(), before.Path(), "--old-number", "1",
                     "--new-number=2"}))
      << err.str();
  EXPECT_NE(std::string::npos, out.str().find(", configuration 2\n"));
  // Configuration 2 has no MCR or chains file: they went missing.
  EXPECT_NE(std::string::npos,
            out.str().find("mcr\n  ~ mcr: file present -> missing\n"))
      << out.str();
  // A single -n sets the number for both sides, so configuration 1 is compared with itself
  // although configuration 2 lies beside it.
  EXPECT_EQ(0, Diff({before.Path(), before.Path(), "-n", "1"}));
}

TEST_F(DiffTest, RefusesWhatCannotBeCompared) {
  // In order: NEW is missing, -n is combined with --old-number, the directory does not exist, and
  // no files have the number 4.
  const std::vector<wxString> bad[] = {
      {before.Path()},
      {before.Path(), after.Path(), "-n", "1", "--old-number", "1"},
      {before.Path(), after.Path() + "/nowhere"},
      {before.Path(), after.Path(), "-n", "4"},
  };
  for (const std::vector<wxString>& args : bad) {
    EXPECT_EQ(2, Diff(args)) << args.size();
    // A refusal leaves standard output empty and explains itself on the error stream.
    EXPECT_EQ("", out.str());
    EXPECT_NE("", err.str());
  }
  // The txrouter element is never closed. A file that is there but cannot be parsed refuses the
  // comparison, whereas an absent MCR or chains file is listed as a change with status 1.
  after.Write(kNames[2], "<chains><txrouter></chains>");
  EXPECT_EQ(2, Diff());
  EXPECT_NE(std::string::npos, err.str().find("cannot be read as XML"));
}

// Reads a whole file by its path from the top of the source tree. A file that cannot be opened
// gives an empty string, which shows up only in the checks of the caller.
std::string ReadSample(const char* path) {
  std::ifstream file(SourcePath(path).fn_str());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Neither a comparison with itself nor one with a rearranged copy may find a change. This test has
// no fixture, so it clears the loaded state itself at the end.
TEST(DiffSamples, SampleAgainstItselfAndAReorderedCopy) {
  std::ostringstream out;
  std::ostringstream err;
  const wxString share = SourcePath("examples/share");
  for (const char* number : {"1", "2"}) {
    EXPECT_EQ(0,
              kxtool::Tool(out, err).Run({"diff", share, share, "-n", number}));
  }

  // The copy: networks 2 and 4 swapped, comments gone, element names of
  // the switching file in capitals, every file on one line.
  TempDir copy;
  for (const char* name : kNames) {
    std::string text =
        ReadSample((std::string("examples/share/") + name).c_str());
    // Takes out one comment per turn until none is left; the 3 is the length of "-->". Going
    // first, it also keeps the searches below from hitting a tag inside a comment.
    for (size_t open; (open = text.find("<!--")) != std::string::npos;) {
      text.erase(open, text.find("-->", open) + 3 - open);
    }
    // Compares addresses, not text, which works because name is itself an element of kNames.
    if (name == kNames[0]) {
      const size_t two = text.find("<network id=\"2\"");
      const size_t four = text.find("<network id=\"4\"");
      // The 10 is the length of "</network>", so end lies just behind network 4.
      const size_t end = text.find("</network>", four) + 10;
      // Reaches up to the start of network 4, so whatever stands between the two moves along with
      // network 2. The search relies on network 2 coming first in the sample.
      const std::string second = text.substr(two, four - two);
      const std::string fourth = text.substr(four, end - four);
      text.replace(two, end - two, fourth + "\n" + second);
      // The space in "<platform " keeps <platform_groups> and its like out. Start and end tags are
      // both changed so that they still match as XML.
      for (const char* tag : {"<platform ", "</platform>", "<switch "}) {
        std::string upper = tag;
        for (char& c : upper) c = static_cast<char>(toupper(c));
        // Ends because the capital form no longer contains the tag; both have the same length, so
        // nothing else shifts.
        for (size_t at; (at = text.find(tag)) != std::string::npos;) {
          text.replace(at, upper.size(), upper);
        }
      }
    }
    std::string flat;
    for (char c : text) {
      if (c != '\n') flat += c;
    }
    copy.Write(name, flat);
  }
  EXPECT_EQ(0,
            kxtool::Tool(out, err).Run({"diff", share, copy.Path(), "-n", "1"}))
      << out.str() << err.str();
  TxChainConfiguration::Get()->Clear();
  GetClient()->Reset();
}

TEST(DiffSamples, SampleAgainstBadAndChanged) {
  std::ostringstream out;
  std::ostringstream err;
  const wxString share = SourcePath("examples/share");
  // Status 1 and not 2: flawed elements are skipped with a warning while the rest of the set is
  // still loaded and compared.
  EXPECT_EQ(1, kxtool::Tool(out, err).Run(
                   {"diff", share, SourcePath("examples/bad"), "-n", "1"}));
  const char* const bad[] = {
      "  - source 2 \"Studio 2\"\n      ",
      "kxziziziro_001.xml:55: warning: <source> skipped: index \"2 \"",
      "  - radio network 1 \"P1\" platform 2\n      ",
      "kxziziziro_chains_001.xml:22: warning: <Platform> skipped",
      "  ~ master workstations: 1, 2 -> 3, 7\n",
  };
  // Each text is looked for from the start of the output, so unlike in ListsEachKindOfChange their
  // order is not checked.
  for (const char* line : bad) {
    EXPECT_NE(std::string::npos, out.str().find(line)) << line << out.str();
  }
  TxChainConfiguration::Get()->Clear();
  GetClient()->Reset();
}

// The README's example and the excerpt in --help are what kxtool prints for
// the sample against examples/changed, run from the top of the tree.
TEST(DiffSamples, ReadmeAndHelpShowTheRealOutput) {
  std::ostringstream out;
  std::ostringstream err;
  const wxString previous = wxGetCwd();
  // The paths are given relative to the top of the tree because the output repeats them, and the
  // README shows them that way.
  ASSERT_TRUE(wxSetWorkingDirectory(SourcePath("")));
  // EXPECT lets the test go on after a failure, so the working directory is put back for the tests
  // that follow.
  EXPECT_EQ(1, kxtool::Tool(out, err).Run(
                   {"diff", "examples/share", "examples/changed", "-n", "1"}));
  wxSetWorkingDirectory(previous);
  TxChainConfiguration::Get()->Clear();
  GetClient()->Reset();
  const std::string real = out.str();

  std::istringstream readme(ReadSample("README.md"));
  std::string shown;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    // The prompt line must match exactly. If the README no longer has it, shown stays empty and
    // the comparison below fails. The prompt itself is not collected.
    if (line == "$ kxtool diff examples/share examples/changed -n 1") {
      inside = true;
    } else if (inside && line.rfind("```", 0) == 0) {
      break;
    } else if (inside) {
      // getline drops the line break, so it is added again to match the output character for
      // character.
      shown += line + "\n";
    }
  }
  EXPECT_EQ(real, shown);

  std::ostringstream help;
  EXPECT_EQ(0, kxtool::Tool(help, err).Run({"diff", "--help"}));
  std::istringstream text(help.str());
  int excerpt = 0;
  // Set once the line that introduces the excerpt has been passed; the heading "options:" ends the
  // excerpt.
  bool after = false;
  for (std::string line; std::getline(text, line);) {
    if (line.find("(the README shows all of it):") != std::string::npos) {
      after = true;
    } else if (line == "options:") {
      break;
    } else if (after && line.size() > 2) {
      ++excerpt;
      // The help indents the excerpt by two spaces, which are cut off here. The added line break
      // makes each line match up to its end, so a shortened line does not pass.
      EXPECT_NE(std::string::npos, real.find(line.substr(2) + "\n")) << line;
    }
  }
  // Fixes the number of lines, since with no excerpt found the loop would have checked nothing and
  // passed.
  EXPECT_EQ(4, excerpt);
}

}  // namespace
