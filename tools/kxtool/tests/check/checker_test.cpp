/*
 * Runs Checker over small configuration files written to a scratch directory and compares the
 * findings, and then the text and JSON that CheckReport makes of them, with what is expected. Most
 * cases are rows of tables: a row's XML goes through CheckOneFile to CheckFiles, which writes the
 * files, runs the check as configuration 1 and hands the result back. One parameterised test looks
 * for a finding and its fix, another for a finding and its note, and a third for the absence of
 * warnings and errors. The library's client is shared state that outlives a check, so it is reset
 * after checking and before the next case starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/filename.h>

#include "TestFiles.h"
#include "check/Checker.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"
#include "output/CheckReport.h"

using kxtool::Checker;
using kxtool::CheckResult;
using kxtool::ConfigDirectory;
using kxtool::FileKind;
using kxtool::Finding;

namespace {

// Sources 1 and 2 and network 1 with a platform at position 1, for the MCR
// cases.
const char kSwitchingBase[] =
    "<k><networks><network id=\"1\"><platform position=\"1\">"
    "<switch id=\"A\" slot_base=\"5\"/></platform></network></networks>"
    "<sources><source index=\"1\"/><source index=\"2\"/></sources></k>";

// The three files of configuration 1 in a scratch directory; a null text
// leaves a file out.
CheckResult CheckFiles(const TempDir& dir, const char* switching,
                       const char* mcr, const char* chains) {
  // The position in this array is the file's kind: the loop turns the same index into a FileKind
  // for the name. The texts must therefore stand in the order of the enumeration's values, or an
  // MCR text would be written under the name of a chains file.
  const char* texts[] = {switching, mcr, chains};
  for (int kind = 0; kind < kxtool::kFileKinds; ++kind) {
    // The test is on the pointer, not on the text. A null leaves the file out, while an empty
    // string would still be written, as a file with nothing in it.
    if (texts[kind]) {
      // The number given here must be the one passed to Check below. With different numbers the
      // check would look for files that nobody wrote.
      dir.Write(ConfigDirectory::FileName(static_cast<FileKind>(kind), 1),
                texts[kind]);
    }
  }
  // Made after the files are written, so the check finds the directory in its final state whenever
  // it is that ConfigDirectory looks at the disk.
  const ConfigDirectory directory(dir.Path());
  CheckResult result;
  Checker(directory).Check(1, &result);
  // Checking leaves state in the library's client that a later check can see;
  // ClassColourOfAnEarlierConfigurationIsANote depends on exactly that. The reset keeps the rows
  // of the tables independent of each other and of the order they run in. It comes after Check,
  // and the result is returned by value, so the callers read the findings when the client has
  // already been reset.
  GetClient()->Reset();
  return result;
}

// The file of that kind alone, beside kSwitchingBase for an MCR or chains
// file.
CheckResult CheckOneFile(const TempDir& dir, FileKind file, const char* xml) {
  // The text under test goes to one of the three places and the others are filled to suit. A
  // switching text replaces kSwitchingBase, with no MCR or chains file beside it. An MCR or chains
  // text gets kSwitchingBase as its partner, so its references have something to be compared with.
  // At least one file is absent in each of these cases, and absent files give notes, so the
  // callers must not expect an empty list of findings.
  return CheckFiles(dir, file == kxtool::SWITCHING ? xml : kSwitchingBase,
                    file == kxtool::MCR ? xml : nullptr,
                    file == kxtool::CHAINS ? xml : nullptr);
}

// The whole report as UTF-8, streamed into the assertions so that a failing row shows what was
// found instead. The std::string copies the bytes before the temporary buffer from utf8_str goes
// away.
std::string Dump(const CheckResult& result) {
  return std::string(kxtool::CheckReport::Text(result).utf8_str());
}

struct Case {
  const char* label;
  FileKind file;
  const char* xml;
  const char* code;
  int line;
  const char* fragment;  // a part of the message
  // The fix offered, as "REPLACE -> WITH" on the finding's line; null for
  // a finding that offers none.
  const char* fix = nullptr;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of Case. It makes a failure name the row by its label; without it the parameter would be printed
// as raw bytes. The test names themselves still end in the row's number, because the
// instantiations pass no name generator.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// Empty, as the parameter is all that a case needs. The Switching, Mcr and Chains tables below are
// separate instantiations of this fixture, so they share one test body.
class FindingKinds : public ::testing::TestWithParam<Case> {};

// Looks for a finding by file, code and line together and lets others stand beside it, since a
// row's text may well give more than one. The loop does not stop at the first match: if two
// findings share code and line, both must contain the fragment and agree about the fix. A row
// whose text gives two such findings with different messages needs a line break between their
// causes.
TEST_P(FindingKinds, AreReportedOnTheirLine) {
  const Case& c = GetParam();
  TempDir dir;
  const CheckResult result = CheckOneFile(dir, c.file, c.xml);
  // The full path of the file under test, built from the same kind and number that CheckFiles
  // used. Comparing it keeps a finding about the partner file, or the note about an absent one,
  // from being taken for the expected one.
  const wxString path = ConfigDirectory(dir.Path()).FilePath(c.file, 1);
  bool found = false;
  for (const Finding& f : result.findings) {
    if (f.file == path && f.code == c.code && f.line == c.line) {
      found = true;
      // Find gives a position or wxNOT_FOUND, so a fragment at the very start of the message,
      // position 0, counts as present. The fragment is decoded as UTF-8, whatever the locale of
      // the machine that runs the test.
      EXPECT_NE(wxNOT_FOUND, f.message.Find(wxString::FromUTF8(c.fragment)))
          << f.message;
      // A null fix is a statement too: the finding must offer no suggestion. When the checker
      // learns to suggest something for one of these rows, the row has to say so. The text
      // streamed after the expectation is evaluated when it fails, which is when a suggestion
      // exists to be read.
      if (c.fix == nullptr) {
        EXPECT_FALSE(f.suggestion.has_value()) << f.suggestion->with;
      } else {
        // An assertion and not an expectation, because the lines after it read the suggestion.
        // Without one the test ends here instead of dereferencing an empty optional.
        ASSERT_TRUE(f.suggestion.has_value()) << f.message;
        EXPECT_EQ(f.line, f.suggestion->line);
        // The two halves are joined in the form the rows use, such as "platfrom -> platform". The
        // replaced text is compared with its white space: for mvp=" true" the row expects " true
        // -> 1", with the blank in front, because that blank is part of what must be replaced.
        EXPECT_EQ(wxString::FromUTF8(c.fix),
                  f.suggestion->replace + " -> " + f.suggestion->with);
      }
    }
  }
  // Reached with found still false when no finding had the file, code and line together. The dump
  // then shows whether the finding is missing or has merely moved to another line or code.
  EXPECT_TRUE(found) << Dump(result);
}

// The numbers in these rows follow 32-bit arithmetic. A minus sign wraps: "-4" reads as 4294967296
// - 4 = 4294967292. A number that is too large stops at the top: 99999999999 reads as 4294967295.
// For slot_base 429496730, ten times the value is 4294967300, 4 past the wrap, and slot 4 and
// index 0 are expected. A network id with letters loses the whole network, while position "3abc"
// is read as 3 and gets the milder lenient-number. In "G\xf6teborg" the escape ends at the t; a
// letter from a to f there would be taken into it.
INSTANTIATE_TEST_SUITE_P(
    Switching, FindingKinds,
    ::testing::Values(
        Case{"NetworkIdWithLetters", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"12x\"><platform position=\"1\"/>"
             "</network>\n</networks></k>",
             "not-a-number", 2,
             "<network> skipped with everything inside it: id \"12x\" is not "
             "a whole number"},
        Case{"NetworkIdWithSpace", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"7 \"/>\n</networks></k>",
             "not-a-number", 2, "white space after the number"},
        Case{"NetworkIdTooLarge", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"4294967296\"/>\n</networks></k>",
             "not-a-number", 2, "does not fit in 32 bits"},
        Case{"NetworkIdHex", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"0x7\"/>\n</networks></k>",
             "not-a-number", 2, "hexadecimal"},
        Case{"NetworkIdEmpty", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"\"/>\n</networks></k>",
             "not-a-number", 2, "its id is empty"},
        Case{"NetworkWithoutId", kxtool::SWITCHING,
             "<k><networks>\n<network name=\"x\"/>\n</networks></k>",
             "missing-attribute", 2, "it has no id"},
        Case{"NetworkIdInCapitals", kxtool::SWITCHING,
             "<k><networks>\n<network ID=\"3\"/>\n</networks></k>",
             "missing-attribute", 2, "there is \"ID\""},
        Case{"PositionZero", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"0\"/>\n"
             "</network></networks></k>",
             "zero", 2, "position \"0\" is 0"},
        Case{"PositionEmpty", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"\"/>\n"
             "</network></networks></k>",
             "zero", 2, "its position is empty"},
        Case{"PositionNotANumber", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"abc\"/>\n"
             "</network></networks></k>",
             "not-a-number", 2, "reads as 0"},
        Case{"SourceIndexTwice", kxtool::SWITCHING,
             "<k><sources>\n<source index=\"5\"/>\n<source index=\"5\"/>\n"
             "</sources></k>",
             "duplicate", 3, "already taken by the element on line 2"},
        Case{"SwitchNameTwice", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"><platform position=\"1\">\n"
             "<switch id=\"A\" slot_base=\"5\"/>\n"
             "<switch id=\"A\" slot_base=\"6\"/>\n"
             "</platform></network></networks></k>",
             "duplicate", 3, "already has a switch \"A\" (line 2)"},
        Case{"ClassTwice", kxtool::SWITCHING,
             "<k><configuration><source_classes>\n<class name=\"a\"/>\n"
             "</source_classes><source_classes>\n<class name=\"a\"/>\n"
             "</source_classes></configuration></k>",
             "duplicate", 4, "class \"a\" is already defined (line 2)"},
        Case{"SecondSection", kxtool::SWITCHING,
             "<k><networks/>\n<NETWORKS/>\n</k>", "duplicate-section", 2,
             "only the first \"networks\" section (line 1) is read"},
        Case{"MisspeltElement", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platfrom position=\"1\"/>\n"
             "</network></networks></k>",
             "unknown-element", 2, "did you mean <platform>?",
             "platfrom -> platform"},
        Case{"MisplacedElement", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<switch slot_base=\"1\"/>\n"
             "</network></networks></k>",
             "unknown-element", 2, "<switch> belongs inside <platform>"},
        Case{"UnknownSection", kxtool::SWITCHING, "<k>\n<stuff/>\n</k>",
             "unknown-element", 2, "not a section of this file"},
        Case{"MisspeltAttribute", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" nmae=\"x\"/>\n</networks></k>",
             "unknown-attribute", 2, "did you mean \"name\"?", "nmae -> name"},
        Case{"AttributeOfAnotherPlace", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" position=\"1\"/>\n"
             "</networks></k>",
             "unknown-attribute", 2, "(it has id, name, readonly, mvp)"},
        Case{"AttributeInCapitals", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" Name=\"x\"/>\n</networks></k>",
             "attribute-case", 2, "write \"name\"", "Name -> name"},
        Case{"GroupRangeWithoutPlatforms", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"><platform position=\"1\"/>\n"
             "<platform_groups><group name=\"G\" platforms=\"1,4-6\"/>"
             "</platform_groups>\n</network></networks></k>",
             "group-position-without-platform", 2,
             "positions 4-6 name no platform of network 1"},
        Case{"ListOnItsOwnLines", kxtool::SWITCHING,
             "<k><workstations><workstation id=\"1\">\n<networks>\n  1,\n  2\n"
             "</networks>\n</workstation></workstations></k>",
             "list-item-lost-to-whitespace", 2,
             "the last item \"\\n  2\\n\" is lost to the line break"},
        Case{"AttributeListItemWithSpace", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"><platform position=\"1\"/>"
             "<platform position=\"2\"/>\n<platform_groups>"
             "<group name=\"G\" platforms=\"1 ,2\"/></platform_groups>\n"
             "</network></networks></k>",
             "list-item-lost-to-whitespace", 2,
             "<group> platforms: item \"1 \" stands for nothing: white space"},
        Case{"RangeWithSpaces", kxtool::SWITCHING,
             "<k><workstations>\n<master_workstations>3 - 5"
             "</master_workstations>\n</workstations></k>",
             "list-item-lost-to-whitespace", 2, "item \"3 - 5\""},
        Case{"RangeEndWithSpace", kxtool::SWITCHING,
             "<k><workstations>\n<master_workstations>3-5 ,7"
             "</master_workstations>\n</workstations></k>",
             "list-item-lost-to-whitespace", 2, "stands only for 3"},
        Case{"ListItemNotANumber", kxtool::SWITCHING,
             "<k><workstations>\n<master_workstations>1,x"
             "</master_workstations>\n</workstations></k>",
             "list-item-not-a-number", 2, "item \"x\" is not a number"},
        Case{"RangeEndNotANumber", kxtool::SWITCHING,
             "<k><workstations>\n<master_workstations>3-x"
             "</master_workstations>\n</workstations></k>",
             "list-range-bad-end", 2, "stands only for 3: the range end \"x\""},
        Case{"RangeBackwards", kxtool::SWITCHING,
             "<k><workstations><workstation id=\"1\">\n<networks>5-3"
             "</networks>\n</workstation></workstations></k>",
             "list-range-reversed", 2, "write \"3-5\""},
        Case{"RangeOverTheBound", kxtool::SWITCHING,
             "<k><workstations>\n<master_workstations>1-70000"
             "</master_workstations>\n</workstations></k>",
             "list-range-too-wide", 2, "spans 70000 ids"},
        Case{"SwitchIndexTaken", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n"
             "<platform position=\"1\"><switch id=\"A\" slot_base=\"5\"/>"
             "</platform>\n<platform position=\"2\"><switch id=\"B\" "
             "slot_base=\"5\"/></platform>\n</network></networks></k>",
             "switch-index-hidden", 3,
             "index 5 is already held by switch \"A\" of network 1, "
             "platform 1 (line 2)"},
        Case{"IndexTakenOnOneLine", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"1\">"
             "<switch id=\"A\" slot_base=\"5\"/><switch id=\"B\" "
             "slot_base=\"5\"/></platform>\n</network></networks></k>",
             "switch-index-hidden", 2,
             "<switch> \"B\": index 5 is already held by switch \"A\""},
        Case{"SlotBaseWraps", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"><platform position=\"1\">\n"
             "<switch id=\"A\" slot_base=\"429496730\"/>\n"
             "</platform></network></networks></k>",
             "slot-base-wraps", 2, "slot 4 and index 0"},
        Case{"PositionWithLetters", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"3abc\"/>\n"
             "</network></networks></k>",
             "lenient-number", 2, "reads as 3; \"abc\" after the number"},
        Case{"ExcludeTooLarge", kxtool::SWITCHING,
             "<k><sources><source index=\"1\">\n"
             "<exclude id=\"99999999999\"/>\n</source></sources></k>",
             "lenient-number", 2, "reads as 4294967295"},
        Case{"MonitorIndexNotANumber", kxtool::SWITCHING,
             "<k><sources><source index=\"1\">\n"
             "<monitor id=\"m\" index=\"x\"/>\n</source></sources></k>",
             "lenient-number", 2, "is not a number and reads as 0"},
        Case{"ClassNotDefined", kxtool::SWITCHING,
             "<k><configuration><source_classes><class name=\"studio\"/>"
             "</source_classes></configuration><sources>\n"
             "<source index=\"1\" class=\"Studio\"/>\n</sources></k>",
             "source-class-undefined", 2, "class \"Studio\" is not defined"},
        Case{"NotXml", kxtool::SWITCHING, "<k>\n<a>\n</k>\n", "not-xml", 3,
             "cannot be read as XML"},
        Case{"Latin1InAUtf8File", kxtool::SWITCHING,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<k>\n"
             "<sources><source index=\"1\" name=\"G\xf6teborg\"/></sources>"
             "\n</k>",
             "not-xml", 3,
             "byte 0xF6 on line 3 is not UTF-8, but the file declares "
             "encoding=\"UTF-8\""},
        Case{"ListCutByAComment", kxtool::SWITCHING,
             "<k><workstations><workstation id=\"1\">\n"
             "<networks>1,<!-- 2, -->3</networks>\n</workstation>"
             "</workstations></k>",
             "content-cut", 2,
             "<networks>: only its first text \"1,\" is read; \"3\" after "
             "the comment, instruction or element inside it is not"},
        Case{"SlotCutByCdata", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\"><dcs_p>\n"
             "<input>4<![CDATA[2]]></input>\n</dcs_p></platform></network>"
             "</txrouter></c>",
             "content-cut", 2, "only its first text \"4\" is read; \"2\""},
        Case{"NegativeNetworkId", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"-4\"/>\n</networks></k>",
             "minus-number", 2, "<network> id \"-4\" reads as 4294967292"},
        Case{"NegativePosition", kxtool::SWITCHING,
             "<k><networks><network id=\"1\">\n<platform position=\"-3\"/>"
             "\n</network></networks></k>",
             "minus-number", 2, "position \"-3\" reads as 4294967293"},
        Case{"NegativeSourceIndex", kxtool::SWITCHING,
             "<k><sources>\n<source index=\"-1\"/>\n</sources></k>",
             "minus-number", 2, "index \"-1\" reads as 4294967295"},
        Case{"NegativeWorkstationSource", kxtool::SWITCHING,
             "<k><workstations><workstation id=\"1\"><platform type=\"FM\">"
             "\n<source id=\"S\" index=\"-2\"/>\n</platform></workstation>"
             "</workstations></k>",
             "minus-number", 2, "reads as 4294967294"},
        Case{"ColourWithALetterTooFar", kxtool::SWITCHING,
             "<k><configuration><source_classes>\n"
             "<class name=\"studio\" colour=\"#2a6fbz\"/>\n"
             "</source_classes></configuration></k>",
             "bad-colour", 2,
             "<class> \"studio\": colour \"#2a6fbz\" is not a colour of the "
             "form #rrggbb"},
        Case{"ColourName", kxtool::SWITCHING,
             "<k><configuration><source_classes>\n"
             "<class name=\"ob\" colour=\"green\"/>\n"
             "</source_classes></configuration></k>",
             "bad-colour", 2, "colour \"green\" is not a colour"},
        Case{"ShortColour", kxtool::SWITCHING,
             "<k><configuration><source_classes>\n"
             "<class name=\"ob\" colour=\"#fff\"/>\n"
             "</source_classes></configuration></k>",
             "bad-colour", 2, "colour \"#fff\""},
        Case{"ReadonlyCapitalised", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" readonly=\"True\"/>\n"
             "</networks></k>",
             "value-spelling", 2,
             "readonly \"True\" does not read as \"true\", which alone "
             "means the network is read-only: the library compares the "
             "spelling exactly, so the network is not read-only",
             "True -> true"},
        Case{"ReadonlyOne", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" readonly=\"1\"/>\n"
             "</networks></k>",
             "value-spelling", 2, "readonly \"1\"", "1 -> true"},
        Case{"MvpYes", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" mvp=\"yes\"/>\n"
             "</networks></k>",
             "value-spelling", 2, "so the network is not shown on the MVP",
             "yes -> 1"},
        Case{"MvpTrueWithSpace", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" mvp=\" true\"/>\n"
             "</networks></k>",
             "value-spelling", 2, "mvp \" true\"", " true -> 1"},
        Case{"ReadonlyMisspelt", kxtool::SWITCHING,
             "<k><networks>\n<network id=\"1\" readonly=\"ture\"/>\n"
             "</networks></k>",
             "value-spelling", 2, "readonly \"ture\"", "ture -> true"},
        Case{"PanelAllInCapitals", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"><platform position=\"1\"/>"
             "<platform_groups>\n<group name=\"G\" panel=\"ALL\" "
             "platforms=\"1\"/>\n</platform_groups></network></networks>"
             "</k>",
             "value-spelling", 2,
             "so the group is offered only on a panel of that name",
             "ALL -> All"},
        Case{"WorkstationNetworksUndefined", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"/></networks><workstations>"
             "<workstation id=\"3\">\n<networks>1,7,9-11</networks>\n"
             "</workstation></workstations></k>",
             "workstation-unknown-network", 2,
             "<networks> of workstation 3: networks 7, 9-11 are defined by "
             "no <network>"},
        Case{"WorkstationSourceUndefined", kxtool::SWITCHING,
             "<k><sources><source index=\"1\"/></sources><workstations>"
             "<workstation id=\"3\"><platform type=\"A\">\n"
             "<source id=\"X\" index=\"1\"/><source id=\"Y\" "
             "index=\"5\"/>\n</platform></workstation></workstations></k>",
             "workstation-unknown-source", 2,
             "<source> \"Y\" of platform \"A\" of workstation 3: index 5 "
             "names no <source>"},
        Case{"CrashSourceUndefined", kxtool::SWITCHING,
             "<k><sources><source index=\"1\"/></sources><crash_platform>\n"
             "<source id=\"X\" index=\"6\"/>\n</crash_platform></k>",
             "crash-unknown-source", 2,
             "<source> \"X\" of the crash platform: index 6 names no "
             "<source>"},
        Case{"ExcludeUndefined", kxtool::SWITCHING,
             "<k><networks><network id=\"1\"/></networks><sources>"
             "<source index=\"2\" name=\"OB\"><exclude id=\"1\"/>\n"
             "<exclude id=\"4\"/>\n</source></sources></k>",
             "exclude-unknown-network", 2,
             "<exclude> of source 2 \"OB\": network 4 is defined by no "
             "<network>"},
        Case{"MastersWithoutWorkstation", kxtool::SWITCHING,
             "<k><workstations><workstation id=\"1\"/>\n"
             "<master_workstations>1-3</master_workstations>\n"
             "<master_workstations>5</master_workstations>"
             "</workstations></k>",
             "master-unknown-workstation", 2,
             "master workstations 2, 3, 5 have no <workstation>"},
        Case{"ClassWithoutColour", kxtool::SWITCHING,
             "<k><configuration><source_classes>\n<class name=\"ob\"/>\n"
             "</source_classes></configuration></k>",
             "bad-colour", 2, "<class> \"ob\": has no colour"}));

// These texts are checked beside kSwitchingBase, which has sources 1 and 2 and network 1; that is
// why 9 serves as the number that names nothing. Favourites refer to something else, the platforms
// in the MCR file's own platform_sources: with only platform 1 there, the list "1,3" loses its 3.
// MCR favourites also have no ranges, so "1-2" is reported as an item that is not a number,
// although the lists of the switching file accept that form. Changing kSwitchingBase can change
// what these rows find.
INSTANTIATE_TEST_SUITE_P(
    Mcr, FindingKinds,
    ::testing::Values(
        Case{"SourceNotInSwitching", kxtool::MCR,
             "<m><platform_sources><platform id=\"1\">\n"
             "<source id=\"X\" index=\"9\"/>\n</platform></platform_sources>"
             "</m>",
             "unknown-source", 2, "index 9 names no source"},
        Case{"NetworkNotInSwitching", kxtool::MCR,
             "<m><favourites>\n<network id=\"9\"><favourites>1</favourites>"
             "</network>\n</favourites></m>",
             "unknown-network", 2, "network 9 is not in the switching"},
        Case{"FavouriteNamesNoPlatform", kxtool::MCR,
             "<m><platform_sources><platform id=\"1\"/></platform_sources>"
             "<favourites><network id=\"1\">\n<favourites>1,3</favourites>\n"
             "</network></favourites></m>",
             "unknown-platform-source", 2, "favourite 3 dropped"},
        Case{"FavouritesOnTheirOwnLines", kxtool::MCR,
             "<m><platform_sources><platform id=\"1\"/><platform id=\"2\"/>"
             "</platform_sources><favourites><network id=\"1\">\n"
             "<favourites>\n1,\n2\n</favourites>\n</network></favourites></m>",
             "list-item-lost-to-whitespace", 2, "the last item \"\\n2\\n\""},
        Case{"FavouriteRange", kxtool::MCR,
             "<m><platform_sources><platform id=\"1\"/><platform id=\"2\"/>"
             "</platform_sources><favourites><network id=\"1\">\n"
             "<favourites>1-2</favourites>\n</network></favourites></m>",
             "list-item-not-a-number", 2, "ranges are not read"},
        Case{"ButtonWithoutSource", kxtool::MCR,
             "<m><pages><page id=\"3\">\n<button row=\"1\" col=\"2\" "
             "source=\"9\"/>\n</page></pages></m>",
             "button-unknown-source", 2,
             "row 1, column 2 of page 3: source 9 names no source"},
        Case{"ButtonCellTwice", kxtool::MCR,
             "<m><pages><page id=\"3\">\n<button row=\"0\" col=\"0\" "
             "source=\"1\"/>\n<button row=\"0\" col=\"0\" source=\"2\"/>\n"
             "</page></pages></m>",
             "duplicate", 3, "row 0, column 0 already has a button (line 2)"},
        Case{"ButtonColumnNotANumber", kxtool::MCR,
             "<m><pages><page id=\"3\">\n<button row=\"0\" col=\"x\" "
             "source=\"1\"/>\n</page></pages></m>",
             "not-a-number", 2, "col \"x\""},
        Case{"NegativePageId", kxtool::MCR,
             "<m><pages>\n<page id=\"-1\" name=\"A\"/>\n</pages></m>",
             "minus-number", 2, "<page> id \"-1\" reads as 4294967295"},
        Case{"NegativeButtonRow", kxtool::MCR,
             "<m><pages><page id=\"1\">\n<button row=\"-1\" col=\"0\" "
             "source=\"1\"/>\n</page></pages></m>",
             "minus-number", 2, "row \"-1\" reads as 4294967295"},
        Case{"PageColourName", kxtool::MCR,
             "<m><pages>\n<page id=\"1\" name=\"A\" colour=\"red\"/>\n"
             "</pages></m>",
             "bad-colour", 2, "<page> \"1\" \"A\": colour \"red\""},
        Case{"PageIdTwice", kxtool::MCR,
             "<m><pages>\n<page id=\"1\" name=\"A\"/>\n<page id=\"1\" "
             "name=\"B\"/>\n</pages></m>",
             "page-id-repeated", 3, "first on line 2"}));

// kSwitchingBase gives these texts network 1 with a single platform, at position 1. A row that
// uses platform 4 for another purpose, such as DcsOnTheAlarmDevice, therefore also draws
// chains-unknown-platform, which the test passes over because the code differs. In that row no
// alarm_p is written, so device 22 is the alarm P device by default and clashes with the DCS P
// driver. Ids are compared as numbers: "01" repeats "1". A platform without an id reads as 0,
// which is no position of the switching network.
INSTANTIATE_TEST_SUITE_P(
    Chains, FindingKinds,
    ::testing::Values(
        Case{"PlatformInCapitals", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\">\n<Platform id=\"1\"/>\n"
             "</network></txrouter></c>",
             "element-case", 2, "write <platform>", "Platform -> platform"},
        Case{"RouterInCapitals", kxtool::CHAINS, "<c>\n<TXROUTER/>\n</c>",
             "element-case", 2, "write <txrouter>", "TXROUTER -> txrouter"},
        Case{"SplitYes", kxtool::CHAINS,
             "<c><txrouter>\n<network id=\"1\" split=\"yes\"/>\n"
             "</txrouter></c>",
             "value-spelling", 2, "so the network is not split", "yes -> true"},
        Case{"NetworkNotInSwitching", kxtool::CHAINS,
             "<c><txrouter>\n<network id=\"5\"><platform id=\"1\"/>"
             "</network>\n</txrouter></c>",
             "chains-unknown-network", 2,
             "<network> 5: the switching file has no network 5"},
        Case{"PlatformNotAPosition", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\"/>\n"
             "<platform id=\"4\"/>\n</network></txrouter></c>",
             "chains-unknown-platform", 2,
             "<platform> 4 of network 1: the switching network 1 has no "
             "platform at position 4"},
        Case{"PlatformWithoutId", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\">\n<platform/>\n</network>"
             "</txrouter></c>",
             "chains-platform-without-id", 2,
             "<platform> of network 1 has no id and reads as platform 0, "
             "which no platform of the switching network is"},
        Case{"MisspeltChainElement", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\">\n<dcs_r/>\n"
             "</platform></network></txrouter></c>",
             "unknown-element", 2, "did you mean <dcs_p>?", "dcs_r -> dcs_p"},
        Case{"DriverInCapitals", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\">\n"
             "<dcs_p Driver=\"5\"/>\n</platform></network></txrouter></c>",
             "attribute-case", 2, "write \"driver\"", "Driver -> driver"},
        Case{"SlotWithTwoNumbers", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\">"
             "<dcs_p driver=\"5\">\n<input>1 2</input>\n</dcs_p></platform>"
             "</network></txrouter></c>",
             "lenient-number", 2, "<input> content \"1 2\" reads as 1"},
        Case{"EmptyDriver", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\">\n"
             "<dcs_p driver=\"\"/>\n</platform></network></txrouter></c>",
             "lenient-number", 2, "is empty and reads as 0"},
        Case{"DcsOnTheAlarmDevice", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\">\n<platform id=\"4\">"
             "<dcs_p driver=\"22\"/></platform>\n</network></txrouter></c>",
             "device-collision", 2,
             "<platform> 4 of network 1: device 22 is both the alarm P device "
             "and the DCS P driver; every event of device 22 goes to the "
             "alarm P device, so DCS P never changes"},
        Case{"ShelfAndBcdOnOneDevice", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\">\n<platform id=\"1\">"
             "<tx_shelves><q command_driver=\"40\"/></tx_shelves>"
             "<bcd_co><q command_driver=\"40\"/></bcd_co></platform>\n"
             "</network></txrouter></c>",
             "device-collision", 2,
             "the shelf Q command driver and the BCD Q command driver"},
        Case{"AlarmDevicesEqual", kxtool::CHAINS,
             "<c>\n<txrouter alarm_p=\"5\" alarm_q=\"5\"/>\n</c>",
             "device-collision", 2, "so main/reserve Q never changes"},
        Case{"NegativeChainNetworkId", kxtool::CHAINS,
             "<c><txrouter>\n<network id=\"-4\"/>\n</txrouter></c>",
             "minus-number", 2, "id \"-4\" reads as 4294967292"},
        Case{"NegativeSlot", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\"><platform id=\"1\">\n"
             "<mr_selected index=\"-1\"/>\n</platform></network></txrouter>"
             "</c>",
             "minus-number", 2, "index \"-1\" reads as 4294967295"},
        Case{"ChainNetworkIdNotANumber", kxtool::CHAINS,
             "<c><txrouter>\n<network id=\"x\"/>\n</txrouter></c>",
             "not-a-number", 2, "id \"x\" is not a whole number"},
        Case{"ChainPlatformTwice", kxtool::CHAINS,
             "<c><txrouter><network id=\"1\">\n<platform id=\"1\"/>\n"
             "<platform id=\"01\"/>\n</network></txrouter></c>",
             "duplicate", 3, "already taken by the element on line 2"}));

// For findings that concern two elements, where the place of the second matters as much as that of
// the first. The elements stand on different lines in the text, or the row could not tell a note
// that points at the right one from a note that repeats the finding's line. A row with note_line 0
// leaves its note text empty, and that text is not looked at.
struct TwoPlaces {
  const char* label;
  FileKind file;
  const char* xml;
  const char* code;
  int line;          // where the finding is: the element that loses
  int note_line;     // where its note points; 0 for no note
  const char* note;  // a part of the note
};

// An overload for this type, needed for the same reason as the one for Case: the label is what
// identifies a failing row.
void PrintTo(const TwoPlaces& c, std::ostream* out) { *out << c.label; }

class FindingsAboutTwoThings : public ::testing::TestWithParam<TwoPlaces> {};

// Stricter than the test for Case. Findings are picked by code alone, and each one picked must
// then have the expected file and line, so a second finding of that code anywhere in the result
// makes the test fail. Findings with other codes are passed over.
TEST_P(FindingsAboutTwoThings, PointAtBoth) {
  const TwoPlaces& c = GetParam();
  TempDir dir;
  const CheckResult result = CheckOneFile(dir, c.file, c.xml);
  const wxString path = ConfigDirectory(dir.Path()).FilePath(c.file, 1);
  int found = 0;
  for (const Finding& f : result.findings) {
    if (f.code != c.code) continue;
    ++found;
    EXPECT_EQ(path, f.file);
    EXPECT_EQ(c.line, f.line) << Dump(result);
    // No second place to point at, so a note would be wrong here. The continue is needed because
    // the assertion below demands exactly one note.
    if (c.note_line == 0) {
      EXPECT_TRUE(f.notes.empty()) << Dump(result);
      continue;
    }
    // Ends the test before notes[0] is read from an empty vector. It also rejects a second note,
    // so a finding can't point at the right element and at a wrong one as well.
    ASSERT_EQ(1u, f.notes.size()) << Dump(result);
    EXPECT_EQ(path, f.notes[0].file);
    EXPECT_EQ(c.note_line, f.notes[0].line) << Dump(result);
    EXPECT_NE(wxNOT_FOUND, f.notes[0].message.Find(c.note)) << Dump(result);
  }
  // Catches both a finding that never came, for which the loop above checks nothing, and one that
  // is given twice, for instance once for each of the two elements.
  EXPECT_EQ(1, found) << Dump(result);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FindingsAboutTwoThings,
    ::testing::Values(
        TwoPlaces{"DcsOnTheDefaultAlarmDevice", kxtool::CHAINS,
                  "<c>\n<txrouter>\n<network id=\"1\">\n<platform id=\"4\">"
                  "\n<dcs_p driver=\"22\"/>\n</platform></network></txrouter>"
                  "</c>",
                  "device-collision", 5, 2,
                  "device 22 is the alarm P device here (alarm_p, by default)"},
        TwoPlaces{"DcsQOnTheWrittenAlarmQDevice", kxtool::CHAINS,
                  "<c>\n<txrouter alarm_q=\"40\">\n<network id=\"1\">\n"
                  "<platform id=\"4\">\n<dcs_q driver=\"40\"/>\n</platform>"
                  "</network></txrouter></c>",
                  "device-collision", 5, 2,
                  "device 40 is the alarm Q device here (alarm_q)"},
        TwoPlaces{"BcdOnTheShelfDevice", kxtool::CHAINS,
                  "<c><txrouter><network id=\"1\"><platform id=\"1\">\n"
                  "<tx_shelves>\n<q command_driver=\"40\"/>\n</tx_shelves>\n"
                  "<bcd_co>\n<q command_driver=\"40\"/>\n</bcd_co>\n"
                  "</platform></network></txrouter></c>",
                  "device-collision", 6, 3,
                  "device 40 is the shelf Q command driver here"},
        TwoPlaces{"TheLastOfTwoElementsCounts", kxtool::CHAINS,
                  "<c><txrouter><network id=\"1\"><platform id=\"1\">\n"
                  "<dcs_p driver=\"7\"/>\n<dcs_q driver=\"9\"/>\n"
                  "<dcs_p driver=\"9\"/>\n</platform></network></txrouter>"
                  "</c>",
                  "device-collision", 3, 4, "the DCS P driver here"},
        TwoPlaces{"AlarmDevicesOfOneRouter", kxtool::CHAINS,
                  "<c>\n<txrouter alarm_p=\"5\" alarm_q=\"5\"/>\n</c>",
                  "device-collision", 2, 0, ""},
        TwoPlaces{"SecondNetwork", kxtool::SWITCHING,
                  "<k><networks>\n<network id=\"1\"/>\n<network id=\"1\"/>"
                  "\n</networks></k>",
                  "duplicate", 3, 2,
                  "the first <network> with id \"1\" is here"},
        TwoPlaces{"SecondSource", kxtool::SWITCHING,
                  "<k><sources>\n<source index=\"5\"/>\n\n"
                  "<source index=\"05\"/>\n</sources></k>",
                  "duplicate", 4, 2, "the first <source> with index \"05\""},
        TwoPlaces{"SecondChainNetwork", kxtool::CHAINS,
                  "<c><txrouter>\n<network id=\"2\"/>\n<network id=\"2\"/>"
                  "\n</txrouter></c>",
                  "duplicate", 3, 2, "the first <network> with id \"2\""},
        TwoPlaces{"SecondPage", kxtool::MCR,
                  "<m><pages>\n<page id=\"1\"/>\n<page id=\"1\"/>\n</pages>"
                  "</m>",
                  "page-id-repeated", 3, 2,
                  "the first <page> with id 1 is here"},
        TwoPlaces{"HiddenSwitch", kxtool::SWITCHING,
                  "<k><networks><network id=\"1\">\n<platform position=\"1\">"
                  "<switch id=\"A\" slot_base=\"5\"/></platform>\n"
                  "<platform position=\"2\"><switch id=\"B\" slot_base=\"5\"/>"
                  "</platform>\n</network></networks></k>",
                  "switch-index-hidden", 3, 2,
                  "switch \"A\" holds index 5 here"}));

// A text that must pass. There is no expected result to fill in, as the test asks the same of each
// row.
struct Clean {
  const char* label;
  FileKind file;
  const char* xml;
};

void PrintTo(const Clean& c, std::ostream* out) { *out << c.label; }

// A fixture of its own, since the parameter type differs and the demand is the opposite: these
// rows guard against reports that should not come.
class CleanInput : public ::testing::TestWithParam<Clean> {};

// What reads as intended must not be reported.
TEST_P(CleanInput, GivesNoWarning) {
  const Clean& c = GetParam();
  TempDir dir;
  const CheckResult result = CheckOneFile(dir, c.file, c.xml);
  // Notes are not counted, because the files that CheckOneFile leaves out give notes by
  // themselves. Warnings and errors are counted apart, so a failure tells which of the two
  // appeared.
  EXPECT_EQ(0, result.Count(Finding::WARNING)) << Dump(result);
  EXPECT_EQ(0, result.Count(Finding::ERROR)) << Dump(result);
}

// Near misses of the reported cases. White space before a list item is harmless ("1,\n  2"), while
// after an item it is reported in the Switching table; a single number such as a slot may have it
// on both sides. "+1" and "-0" keep their value, so their signs are no matter. The Latin-1 byte is
// accepted once the encoding is declared. One device may serve both drivers of a shelf group; a
// clash needs two groups. In ReferencesThatTheLoaderDrops the undefined network 9 stands in a
// <networks> that a second one follows, and draws no warning.
INSTANTIATE_TEST_SUITE_P(
    Files, CleanInput,
    ::testing::Values(
        Clean{"ListStartingOnANewLine", kxtool::SWITCHING,
              "<k><networks><network id=\"1\"/><network id=\"2\"/>"
              "</networks><workstations><workstation id=\"1\"><networks>\n  "
              "1,\n  2"
              "</networks></workstation></workstations></k>"},
        Clean{"NamesInAnyCase", kxtool::SWITCHING,
              "<k><NETWORKS><Network id=\"1\"><PLATFORM position=\"1\">"
              "<Switch id=\"A\" slot_base=\"5\"/></PLATFORM></Network>"
              "</NETWORKS><Sources><SOURCE index=\"1\" switch_type=\"x\">"
              "<level id=\"l\" index=\"1\"/></SOURCE></Sources></k>"},
        Clean{"GroupRangeOverPlatforms", kxtool::SWITCHING,
              "<k><networks><network id=\"1\"><platform_groups>"
              "<group name=\"G\" platforms=\"1-2\"/></platform_groups>"
              "<platform position=\"1\"/><platform position=\"2\"/>"
              "</network></networks></k>"},
        Clean{"ColoursOfBothCases", kxtool::SWITCHING,
              "<k><configuration><source_classes>"
              "<class name=\"a\" colour=\"#2a6fb0\"/>"
              "<class name=\"b\" colour=\"#2A6FB0\"/>"
              "</source_classes></configuration></k>"},
        Clean{"SignsThatChangeNothing", kxtool::SWITCHING,
              "<k><networks><network id=\"+1\"><platform position=\"1\"/>"
              "</network></networks><sources><source index=\"-0\"/>"
              "</sources></k>"},
        Clean{"Latin1Declared", kxtool::SWITCHING,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
              "<k><sources><source index=\"1\" name=\"G\xf6teborg\"/>"
              "</sources></k>"},
        Clean{"KeywordsMeantOtherwise", kxtool::SWITCHING,
              "<k><networks><network id=\"1\" readonly=\"false\" "
              "mvp=\"0\"><platform position=\"1\"/><platform_groups>"
              "<group name=\"G\" panel=\"Alt\" platforms=\"1\"/>"
              "<group name=\"H\" panel=\"\" platforms=\"1\"/>"
              "</platform_groups></network><network id=\"2\" "
              "readonly=\"no\" mvp=\"no\"/><network id=\"3\" "
              "readonly=\"\" mvp=\"false\"/></networks></k>"},
        Clean{"ReferencesThatTheLoaderDrops", kxtool::SWITCHING,
              "<k><networks><network id=\"1\"/></networks><sources>"
              "<source index=\"1\"><exclude id=\"1\"/></source>"
              "</sources><workstations><workstation id=\"3\">"
              "<networks>9</networks><networks>1</networks>"
              "<platform type=\"A\"><source id=\"X\" index=\"1\"/>"
              "</platform></workstation><master_workstations>3"
              "</master_workstations></workstations><crash_platform>"
              "<source id=\"X\" index=\"1\"/></crash_platform></k>"},
        Clean{"PageWithoutColour", kxtool::MCR,
              "<m><pages><page id=\"1\" name=\"A\"/></pages></m>"},
        Clean{"SourceWithoutClass", kxtool::SWITCHING,
              "<k><sources><source index=\"1\" name=\"x\"/></sources></k>"},
        Clean{"FavouritesAfterALineBreak", kxtool::MCR,
              "<m><platform_sources><platform id=\"1\"><source index=\"1\"/>"
              "</platform><platform id=\"2\"/></platform_sources><favourites>"
              "<network id=\"1\"><favourites>\n 1, 2</favourites></network>"
              "</favourites><pages><page id=\"1\"><button row=\"0\" "
              "col=\"0\" source=\"2\"/></page></pages></m>"},
        Clean{"SlotOnItsOwnLine", kxtool::CHAINS,
              "<c><txrouter><network id=\"1\"><platform id=\"1\">"
              "<dcs_p driver=\"5\"><input>\n  1\n</input></dcs_p></platform>"
              "</network></txrouter></c>"},
        Clean{"ShelfGroupsOnOneDevice", kxtool::CHAINS,
              "<c><txrouter><network id=\"1\"><platform id=\"1\">"
              "<tx_shelves><p revertive_driver=\"5\" revertive_base=\"1\" "
              "command_driver=\"5\" command_base=\"11\"/></tx_shelves>"
              "<bcd_co><p revertive_driver=\"6\" command_driver=\"6\"/>"
              "</bcd_co></platform></network></txrouter></c>"},
        Clean{"DefaultsOnly", kxtool::CHAINS,
              "<c><txrouter><network id=\"1\"><platform id=\"1\"/>"
              "</network></txrouter></c>"}));

// A hexadecimal position could be reported as a malformed number and again as a zero position. One
// mistake should give one warning. Warnings alone are counted, because the two absent files add
// notes.
TEST(Checker, ReportsAZeroPositionOnce) {
  TempDir dir;
  const CheckResult result = CheckFiles(
      dir,
      "<k><networks><network id=\"1\">\n<platform position=\"0x3\"/>\n"
      "</network></networks></k>",
      nullptr, nullptr);
  EXPECT_EQ(1, result.Count(Finding::WARNING)) << Dump(result);
}

// The three levels in turn. An empty <k/> with two files absent gives only notes and status 0, an
// unknown section gives a warning and 1, and an MCR file that is not XML raises that to 2 although
// the warning is still there.
TEST(Checker, ExitStatusFollowsTheWorstFinding) {
  TempDir dir;
  EXPECT_EQ(0, CheckFiles(dir, "<k/>", nullptr, nullptr).ExitStatus());
  // A fresh directory for each step. CheckFiles writes files but removes none, so in a shared
  // directory a file from an earlier step would still be checked when a later step passes null for
  // it.
  TempDir warned;
  EXPECT_EQ(
      1, CheckFiles(warned, "<k><stuff/></k>", nullptr, nullptr).ExitStatus());
  TempDir broken;
  EXPECT_EQ(
      2,
      CheckFiles(broken, "<k><stuff/></k>", "not xml", nullptr).ExitStatus());
}

// An absent file is acceptable as long as some file of the configuration exists. The three parts
// cover one file present, none present, and a file that is present but can't be read.
TEST(Checker, MissingFilesAreNotesAndNoFileIsAnError) {
  TempDir dir;
  const CheckResult some = CheckFiles(dir, "<k/>", nullptr, nullptr);
  // Counts the files that are there, not the three that could be. The other two appear as the two
  // notes expected next.
  EXPECT_EQ(1, some.files);
  EXPECT_EQ(2, some.Count(Finding::NOTE));
  EXPECT_EQ(0, some.ExitStatus());
  // Also shows that the empty <k/> gives no finding of its own, as anything with another code
  // would fail here.
  for (const Finding& f : some.findings) {
    EXPECT_EQ(wxString("missing-file"), f.code);
  }

  TempDir empty;
  const CheckResult none = CheckFiles(empty, nullptr, nullptr, nullptr);
  // With nothing at all there is one finding for the whole configuration in place of three notes
  // about absent files. The assertion protects the read of findings[0] below.
  ASSERT_EQ(1u, none.findings.size());
  EXPECT_EQ(wxString("no-configuration"), none.findings[0].code);
  EXPECT_EQ(2, none.ExitStatus());

  // A directory where a file belongs is there but cannot be read.
  TempDir folder;
  // The name is spelt out, so it has to agree with what ConfigDirectory expects for the chains
  // file of configuration 1. If the naming changes and this does not, the directory goes unnoticed
  // and the chains file counts as merely absent.
  ASSERT_TRUE(wxFileName::Mkdir(folder.File("kxziziziro_chains_001.xml")));
  // The chains text must be null here, or CheckFiles would try to write a file over the directory
  // just made.
  const CheckResult unreadable = CheckFiles(folder, "<k/>", nullptr, nullptr);
  // The switching file and the directory count as files, the absent MCR file does not. Something
  // that is in place but unreadable is therefore an error, with status 2, and not a note like an
  // absent file.
  EXPECT_EQ(2, unreadable.files);
  EXPECT_EQ(2, unreadable.ExitStatus()) << Dump(unreadable);
  bool told = false;
  for (const Finding& f : unreadable.findings) {
    // The message is compared whole, unlike in the tables, so that both the cause and the
    // consequence for the library are held fast. Once true, told stays true through the remaining
    // findings.
    told = told || (f.code == "cannot-read" &&
                    f.message ==
                        "cannot be read: it is a directory; the "
                        "library loads nothing of it");
  }
  EXPECT_TRUE(told) << Dump(unreadable);
}

// A switch filed from a platform or a network that the loader then drops as
// a repeat is not in the model: the repeat's own finding is the one.
TEST(Checker, SwitchesOfADiscardedRepeatAreNotHidden) {
  TempDir dir;
  const CheckResult result = CheckOneFile(
      dir, kxtool::SWITCHING,
      "<k><networks><network id=\"1\">\n"
      "<platform position=\"1\"><switch id=\"A\" slot_base=\"5\"/>"
      "</platform>\n<platform position=\"1\"><switch id=\"B\" "
      "slot_base=\"5\"/></platform>\n</network>\n<network id=\"1\">"
      "<platform position=\"2\"><switch id=\"C\" slot_base=\"5\"/>"
      "</platform></network>\n</networks></k>");
  // One warning for the repeated platform and one for the repeated network. Reports of B and C as
  // hidden switches would raise the count to 4.
  EXPECT_EQ(2, result.Count(Finding::WARNING)) << Dump(result);
  for (const Finding& f : result.findings) {
    // The notes about the absent MCR and chains files are in the same list and have another code,
    // so they are left out of the comparison.
    if (f.severity == Finding::WARNING) {
      EXPECT_EQ(wxString("duplicate"), f.code) << Dump(result);
    }
  }
}

// The MCR text refers to sources 1 and 2 and to network 1. Without a switching file nothing can
// tell whether those exist, so no warning may claim that they don't. Instead the result has to say
// that the references were not checked; otherwise a quiet report would look like a complete one.
TEST(Checker, WithoutSwitchingFileMcrReferencesAreOneNote) {
  TempDir dir;
  const CheckResult result = CheckFiles(
      dir, nullptr,
      "<m><platform_sources><platform id=\"1\"><source index=\"1\"/>"
      "<source index=\"2\"/></platform></platform_sources><favourites>"
      "<network id=\"1\"><favourites>1</favourites></network></favourites>"
      "<pages><page id=\"1\"><button row=\"0\" col=\"0\" source=\"1\"/>"
      "</page></pages></m>",
      nullptr);
  EXPECT_EQ(0, result.Count(Finding::WARNING)) << Dump(result);
  bool noted = false;
  for (const Finding& f : result.findings) {
    noted = noted || f.code == "references-not-checked";
  }
  EXPECT_TRUE(noted) << Dump(result);
}

// The note of a reference that misses points at the switching file.
TEST(Checker, ChainReferencesNoteTheSwitchingNetwork) {
  TempDir dir;
  const CheckResult result = CheckFiles(
      dir,
      "<k>\n<networks>\n<network id=\"1\"><platform position=\"1\"/>"
      "<platform position=\"2\"/><platform position=\"3\"/></network>\n"
      "<network id=\"2\"/>\n</networks></k>",
      nullptr,
      "<c><txrouter>\n<network id=\"1\"><platform id=\"4\"/></network>\n"
      "<network id=\"2\"><platform id=\"1\"/></network>\n"
      "<network id=\"9\"/>\n</txrouter></c>");
  const ConfigDirectory directory(dir.Path());
  const wxString switching = directory.FilePath(kxtool::SWITCHING, 1);
  // The notes are flattened to strings of code, line and message, so that one comparison covers
  // their number, order and content. A surplus note fails the test as surely as a missing one.
  std::vector<std::string> notes;
  for (const Finding& f : result.findings) {
    for (const Finding::Note& note : f.notes) {
      // The findings are about the chains file while their notes must name the switching file, so
      // a note that took over the file of its finding is caught here.
      EXPECT_EQ(switching, note.file);
      notes.push_back(f.code.ToStdString() + " " + std::to_string(note.line) +
                      " " + note.message.ToStdString());
    }
  }
  // The order is that of the findings, which here follows the elements of the chains text.
  // Adjoining positions are written as a range, 1-3, and separate networks as a list, 1, 2.
  EXPECT_EQ(std::vector<std::string>({
                "chains-unknown-platform 3 network 1 of the switching file "
                "has platforms at positions 1-3",
                "chains-unknown-platform 4 network 2 of the switching file "
                "has no platforms",
                "chains-unknown-network 2 the switching file's networks are "
                "1, 2",
            }),
            notes)
      << Dump(result);
}

TEST(Checker, WithoutSwitchingFileChainsAreNotComparedAndSaySoOnce) {
  // Two ways of having no switching data: the file is absent, or it is there but is not XML
  // because <k> is never closed. The cast gives both items of the list the type const char*; a
  // bare nullptr has a type of its own, and the type of the list could not be deduced.
  for (const char* switching : {static_cast<const char*>(nullptr), "<k>"}) {
    TempDir dir;
    const CheckResult result = CheckFiles(
        dir, switching, nullptr,
        "<c><txrouter><network id=\"5\"><platform id=\"1\"/><platform/>"
        "</network></txrouter></c>");
    int noted = 0;
    for (const Finding& f : result.findings) {
      // Find returns 0 when the code begins with "chains-", and that is what is ruled out; a code
      // without it gives wxNOT_FOUND, which passes. The text has an unknown network, a platform
      // and a platform without an id, so each kind of comparison with the switching file has a
      // chance to speak up wrongly.
      EXPECT_NE(0, f.code.Find("chains-")) << f.Format();
      if (f.code == "cross-file-not-checked") {
        ++noted;
        EXPECT_EQ(Finding::NOTE, f.severity);
      }
    }
    // One note for the whole file, however many references it holds. Findings with other codes are
    // not restricted, as an unclosed <k> is reported in its own right.
    EXPECT_EQ(1, noted) << Dump(result);
  }
}

// A class colour outlives the configuration that set it. Configuration 1 gives the class "kept"
// the colour #111111; when configuration 2 asks for #222222, the checker has to tell that the
// earlier colour stays. CheckFiles is no use here, since it handles configuration 1 alone and
// resets the client straight after it.
TEST(Checker, ClassColourOfAnEarlierConfigurationIsANote) {
  TempDir dir;
  dir.Write("kxziziziro_001.xml",
            "<k><configuration><source_classes><class name=\"kept\" "
            "colour=\"#111111\"/></source_classes></configuration></k>");
  dir.Write("kxziziziro_002.xml",
            "<k><configuration><source_classes>\n<class name=\"kept\" "
            "colour=\"#222222\"/>\n</source_classes></configuration></k>");
  const ConfigDirectory directory(dir.Path());
  CheckResult result;
  const Checker checker(directory);
  // The order matters: configuration 1 must come first to set the colour. Both calls go to the
  // same client with no reset between them, as it would part the second check from what the first
  // had loaded.
  checker.Check(1, &result);
  checker.Check(2, &result);
  // Done before the expectations, so the state of these two configurations can't reach the tests
  // that follow, even if one of the lines below fails.
  GetClient()->Reset();
  bool noted = false;
  for (const Finding& f : result.findings) {
    if (f.code == "class-colour-kept") {
      noted = true;
      EXPECT_EQ(Finding::NOTE, f.severity);
      EXPECT_EQ(2, f.line);
    }
  }
  EXPECT_TRUE(noted) << Dump(result);
  // The kept colour and the absent MCR and chains files are all notes, and notes by themselves
  // leave the status at 0.
  EXPECT_EQ(0, result.ExitStatus());
}

// Works on findings put together by hand, without any file or check, so a failure here concerns
// the formatting alone.
TEST(CheckReport, PrintsCompilerLinesAndOneSummary) {
  // The severity is left as it is constructed, and the expected text prints this finding as a
  // warning. The test thus also relies on WARNING being the default.
  Finding warning;
  warning.file = "d/kxziziziro_001.xml";
  warning.line = 12;
  warning.code = "not-a-number";
  warning.message = "<network> skipped";
  // No file is passed, yet the expected text shows the note under the path of the finding. The
  // file is therefore set before this call.
  warning.AddNote(3, "the first <network> is here");
  Finding note = warning;
  // The copy was made to take over the path, and it brought the attached note along. Left in
  // place, that would be printed a second time under this finding.
  note.notes.clear();
  note.line = 0;
  note.severity = Finding::NOTE;
  note.code = "missing-file";
  note.message = "no mcr file";
  CheckResult result;
  result.numbers = {1, 2};
  result.files = 4;
  result.findings = {warning, note};
  // One line for each finding, with its code in brackets at the end, and under it a line for the
  // attached note, which has no code. The attached note is not counted: the summary says 1 note,
  // which is the finding of severity NOTE. The numbers 1 and 2 are joined by "and", and the count
  // of files is in the plural.
  EXPECT_EQ(wxString("d/kxziziziro_001.xml:12: warning: <network> skipped "
                     "[not-a-number]\n"
                     "d/kxziziziro_001.xml:3: note: the first <network> is "
                     "here\n"
                     "d/kxziziziro_001.xml: note: no mcr file [missing-file]\n"
                     "4 files of configurations 1 and 2 checked: 1 warning, "
                     "1 note\n"),
            kxtool::CheckReport::Text(result));
  // The other form of the summary: singular words, and "no findings" in place of the counts.
  // Summary gives the line without a line break at its end, while Text closes the same kind of
  // line with one.
  CheckResult clean;
  clean.numbers = {7};
  clean.files = 1;
  EXPECT_EQ(wxString("1 file of configuration 7 checked: no findings"),
            kxtool::CheckReport::Summary(clean));
  // Parts of the JSON are looked for rather than the whole document. The fragment for the notes
  // includes its line breaks and indentation, so a change in the layout alone will fail it. The
  // exit status of 1 comes from the one warning, as the NOTE doesn't raise it.
  const wxString json = kxtool::CheckReport::Json("d", result);
  EXPECT_NE(wxNOT_FOUND, json.Find("\"line\": 12"));
  EXPECT_NE(wxNOT_FOUND,
            json.Find("\"notes\": [\n        {\n          \"file\": "
                      "\"d/kxziziziro_001.xml\",\n          \"line\": 3,\n"
                      "          \"message\": \"the first <network> is here\""))
      << json;
  EXPECT_NE(wxNOT_FOUND, json.Find("\"code\": \"missing-file\""));
  EXPECT_NE(wxNOT_FOUND, json.Find("\"exit_status\": 1"));
}

}  // namespace
