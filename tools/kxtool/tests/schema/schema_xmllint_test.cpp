/*
 * Runs xmllint with the schemas that SchemaWriter generates and holds its verdict against three
 * other sources: the library's file format, kxtool check and the table of finding codes. The
 * SchemaWriter tests go through the elements and keywords of FileFormat. The SchemaAndCheck tests
 * write a small configuration to a temporary directory, check it, reset the shared client and then
 * validate the same text. The kMistakes table drives both the test of single mistakes and the test
 * that the table of codes is covered, so a new code with a claim about the schema needs a row
 * there.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>

#include <map>
#include <set>
#include <string>

#include "FullFile.h"
#include "TestFiles.h"
#include "check/Checker.h"
#include "check/FindingCodes.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"
#include "schema/SchemaWriter.h"

using kxtool::FileKind;
using kxtool::SchemaWriter;

namespace {

// The status is -1 when the pipe could not be opened or the command did not exit normally. When
// the shell cannot find xmllint, it exits with 127 instead.
struct Validation {
  int status;  // xmllint's: 0 valid, 3 invalid, others a failure to run
  std::string output;
};

// Writes the schema and the file under fixed names in dir, so calls that share a directory must
// follow one another. The single quotes keep a path with spaces in one shell word, and 2>&1 brings
// xmllint's messages, which go to standard error, into the pipe.
Validation Validate(const TempDir& dir, FileKind kind, const std::string& xml) {
  dir.Write("schema.xsd", std::string(SchemaWriter::Xsd(kind).utf8_str()));
  dir.Write("file.xml", xml);
  const std::string line =
      std::string("'") + KXZ_XMLLINT + "' --noout --schema '" +
      std::string(dir.File("schema.xsd").utf8_str()) + "' '" +
      std::string(dir.File("file.xml").utf8_str()) + "' 2>&1";
  Validation run{-1, std::string()};
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  // The output is read to its end before pclose, since a child that still has much to write would
  // otherwise block on a full pipe or be ended by a broken one.
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code: on Linux an exit code of 3 arrives as 768,
  // and WEXITSTATUS turns it back into 3. A child ended by a signal has no exit code and gives -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Pairs the two enumerations for the same file: SchemaWriter takes a FileKind, while FullFile and
// FileFormat take a FileFormat::File. The tests that loop over this table cover only the kinds
// listed here.
const struct {
  FileKind kind;
  FileFormat::File file;
} kFiles[] = {{kxtool::SWITCHING, FileFormat::SWITCHING},
              {kxtool::MCR, FileFormat::MCR},
              {kxtool::CHAINS, FileFormat::CHAINS}};

// The schema takes every element and attribute the library knows, and
// rejects an attribute it does not know on each element, at its line, as
// the load reports it.
TEST(SchemaWriter, TakesWhatTheLibraryReadsAndRejectsWhatItSkips) {
  const TempDir dir;
  for (const auto& f : kFiles) {
    const char* name = FileFormat::Name(f.file);
    // The file without an extra attribute must pass first; otherwise a rejection further down
    // would not show that the extra attribute caused it.
    const Validation full = Validate(dir, f.kind, FullFile(f.file).Text());
    EXPECT_EQ(0, full.status) << name << ":\n" << full.output;
    for (const FileFormat::Element* element : FileFormat::Elements(f.file)) {
      // One file for each element, with the unknown attribute on that element alone, so that a
      // failure names the element whose schema type is too lax.
      const FullFile extra(f.file, element);
      const Validation run = Validate(dir, f.kind, extra.Text());
      // The status must be exactly 3 and not just any failure, because a file that is not
      // well-formed or a schema that does not compile gives another code.
      EXPECT_EQ(3, run.status) << name << " <" << element->name << ">\n"
                               << run.output;
      EXPECT_NE(std::string::npos,
                run.output.find(
                    wxString::Format(":%d: ", extra.ExtraLine()).ToStdString()))
          << name << " <" << element->name << ">\n"
          << run.output;
    }
  }
}

// A name in another case loads where the library reads any case, but the
// schema allows the canonical spelling only; its comment says so.
TEST(SchemaWriter, AllowsTheCanonicalSpellingAndSaysWhereOthersLoad) {
  const TempDir dir;
  // Apart from the upper-case NETWORKS this file is plain, so the spelling is what the schema
  // objects to.
  const Validation upper =
      Validate(dir, kxtool::SWITCHING,
               "<kxziziziro><NETWORKS><network id=\"1\"/></NETWORKS>"
               "</kxziziziro>");
  EXPECT_EQ(3, upper.status) << upper.output;
  const Validation other_root = Validate(
      dir, kxtool::MCR, "<anything><pages><page id=\"1\"/></pages></anything>");
  EXPECT_EQ(3, other_root.status) << other_root.output;

  // The searched text includes the line break and indent of the generated comment, so wrapping
  // that comment differently fails this test even when the words stay the same.
  EXPECT_NE(wxNOT_FOUND, SchemaWriter::Xsd(kxtool::SWITCHING)
                             .Find("also reads every element name below "
                                   "the root\n     in any other case"));
  EXPECT_NE(wxNOT_FOUND, SchemaWriter::Xsd(kxtool::CHAINS)
                             .Find("also reads <network> in any other "
                                   "case"));
}

// The schema cannot reject a misspelt keyword, but says what any other
// text than its spelling gives, from the same table as kxtool check.
TEST(SchemaWriter, DocumentsWhatAnotherSpellingOfAKeywordGives) {
  // Counts the attributes that have a keyword over all three kinds. Without the count, the loops
  // would also pass if they met no keyword at all. An attribute that gains or loses a keyword
  // changes the number expected at the end.
  int keywords = 0;
  for (const auto& f : kFiles) {
    const wxString xsd = SchemaWriter::Xsd(f.kind);
    for (const FileFormat::Element* element : FileFormat::Elements(f.file)) {
      for (size_t i = 0; i < element->attribute_count; ++i) {
        const FileFormat::Keyword* keyword = element->attributes[i].keyword;
        if (!keyword) continue;
        ++keywords;
        // The text is looked for anywhere in the schema of its kind, not next to the attribute it
        // belongs to.
        EXPECT_NE(wxNOT_FOUND, xsd.Find(keyword->otherwise))
            << element->attributes[i].name;
      }
    }
  }
  EXPECT_EQ(4, keywords);
}

// A file with the mistake that a finding code stands for, and whether the
// schema rejects it: for each code, what the table of codes claims.
struct Mistake {
  // Compared with the code of the reported findings and also looked up in FindingCodes, so it must
  // be spelt as in the registry.
  const char* code;
  FileKind kind;
  std::string xml;
  // True when xmllint must end with any status but 0, which includes text that is not well-formed
  // XML.
  bool rejected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Mistake.
// It makes a failing row show its code instead of the raw bytes of the struct.
void PrintTo(const Mistake& m, std::ostream* out) { *out << m.code; }

// The switching file beside an MCR or chains file: network 1 with a
// platform at position 1, sources 1 and 2.
const char kBase[] =
    "<kxziziziro><networks><network id=\"1\"><platform position=\"1\">"
    "<switch id=\"A\" slot_base=\"5\"/></platform></network></networks>"
    "<sources><source index=\"1\"/><source index=\"2\"/></sources>"
    "</kxziziziro>";

std::string Switching(const std::string& inside) {
  return "<kxziziziro>" + inside + "</kxziziziro>";
}

std::string Chains(const std::string& inside) {
  return "<chains><txrouter>" + inside + "</txrouter></chains>";
}

std::string Mcr(const std::string& inside) {
  return "<kxziziziro_mcr>" + inside + "</kxziziziro_mcr>";
}

// UTF-16, little-endian with a byte order mark, of ASCII text.
std::string Utf16(const std::string& ascii) {
  std::string bytes("\xff\xfe", 2);
  // Each character is followed by a zero byte, so "A" becomes 41 00. The zero is built with a
  // count because appending the literal "\0" would add nothing.
  for (char c : ascii) bytes += std::string(1, c) + std::string(1, '\0');
  return bytes;
}

// A code has two rows where the schema sees only some of its cases. For not-a-number, "12x" is
// rejected for its letter, while 99999999999 consists of digits only and passes the schema though
// the check reports it. Rows for MCR and chains files are read beside kBase, so source 9 or
// network 5 is unknown there because kBase has only sources 1 and 2 and network 1. A row may cause
// further findings, as only its own code is looked for.
const Mistake kMistakes[] = {
    {"empty-file", kxtool::SWITCHING, "", true},
    {"wrong-encoding", kxtool::SWITCHING,
     Utf16("<?xml version=\"1.0\" encoding=\"UTF-8\"?><kxziziziro/>"), false},
    {"not-xml", kxtool::SWITCHING, "<kxziziziro>\n<networks>\n</kxziziziro>",
     true},
    {"missing-attribute", kxtool::SWITCHING,
     Switching("<networks><network name=\"x\"/></networks>"), true},
    {"not-a-number", kxtool::SWITCHING,
     Switching("<networks><network id=\"12x\"/></networks>"), true},
    {"not-a-number", kxtool::SWITCHING,
     Switching("<networks><network id=\"99999999999\"/></networks>"), false},
    {"zero", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform position=\"0\"/>"
               "</network></networks>"),
     true},
    {"duplicate", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"/><network id=\"1\"/></networks>"),
     false},
    {"duplicate-section", kxtool::SWITCHING,
     Switching("<networks/><networks/>"), true},
    {"unknown-element", kxtool::SWITCHING, Switching("<stuff/>"), true},
    {"element-case", kxtool::CHAINS,
     Chains("<network id=\"1\"><Platform id=\"1\"/></network>"), true},
    {"unknown-attribute", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\" nmae=\"x\"/></networks>"), true},
    {"attribute-case", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\" Name=\"x\"/></networks>"), true},
    {"unknown-source", kxtool::MCR,
     Mcr("<platform_sources><platform id=\"1\"><source id=\"X\" "
         "index=\"9\"/></platform></platform_sources>"),
     false},
    {"unknown-network", kxtool::MCR,
     Mcr("<favourites><network id=\"9\"><favourites>1</favourites>"
         "</network></favourites>"),
     false},
    {"unknown-platform-source", kxtool::MCR,
     Mcr("<platform_sources><platform id=\"1\"/></platform_sources>"
         "<favourites><network id=\"1\"><favourites>1,3</favourites>"
         "</network></favourites>"),
     false},
    {"list-item-lost-to-whitespace", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"/><network id=\"2\"/></networks>"
               "<workstations><workstation id=\"1\"><networks>1,\n2\n"
               "</networks></workstation></workstations>"),
     true},
    {"list-item-not-a-number", kxtool::MCR,
     Mcr("<platform_sources><platform id=\"1\"/><platform id=\"2\"/>"
         "</platform_sources><favourites><network id=\"1\"><favourites>1-2"
         "</favourites></network></favourites>"),
     true},
    {"list-range-bad-end", kxtool::SWITCHING,
     Switching("<workstations><master_workstations>5-x"
               "</master_workstations></workstations>"),
     true},
    {"list-range-reversed", kxtool::SWITCHING,
     Switching("<workstations><master_workstations>5-3"
               "</master_workstations></workstations>"),
     false},
    {"list-range-too-wide", kxtool::SWITCHING,
     Switching("<workstations><master_workstations>1-100000"
               "</master_workstations></workstations>"),
     false},
    {"switch-index-hidden", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform position=\"1\">"
               "<switch id=\"A\" slot_base=\"5\"/></platform><platform "
               "position=\"2\"><switch id=\"B\" slot_base=\"5\"/></platform>"
               "</network></networks>"),
     false},
    {"lenient-number", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform position=\"2abc\"/>"
               "</network></networks>"),
     true},
    {"lenient-number", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform "
               "position=\"99999999999\"/></network></networks>"),
     false},
    {"content-cut", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"/><network id=\"3\"/></networks>"
               "<workstations><workstation id=\"1\"><networks>1,<!-- 2, -->3"
               "</networks></workstation></workstations>"),
     false},
    {"minus-number", kxtool::SWITCHING,
     Switching("<networks><network id=\"-4\"/></networks>"), true},
    {"bad-colour", kxtool::SWITCHING,
     Switching("<configuration><source_classes><class name=\"a\" "
               "colour=\"green\"/></source_classes></configuration>"),
     true},
    {"bad-colour", kxtool::SWITCHING,
     Switching("<configuration><source_classes><class name=\"a\"/>"
               "</source_classes></configuration>"),
     false},
    {"slot-base-wraps", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform position=\"1\">"
               "<switch id=\"A\" slot_base=\"429496740\"/></platform>"
               "</network></networks>"),
     false},
    {"source-class-undefined", kxtool::SWITCHING,
     Switching("<sources><source index=\"1\" class=\"x\"/></sources>"), false},
    {"group-position-without-platform", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\"><platform_groups><group "
               "name=\"G\" platforms=\"4\"/></platform_groups></network>"
               "</networks>"),
     false},
    {"button-unknown-source", kxtool::MCR,
     Mcr("<pages><page id=\"1\"><button row=\"0\" col=\"0\" source=\"9\"/>"
         "</page></pages>"),
     false},
    {"page-id-repeated", kxtool::MCR,
     Mcr("<pages><page id=\"1\"/><page id=\"1\"/></pages>"), false},
    {"device-collision", kxtool::CHAINS,
     Chains("<network id=\"1\"><platform id=\"1\"><dcs_p driver=\"22\"/>"
            "</platform></network>"),
     false},
    {"value-spelling", kxtool::SWITCHING,
     Switching("<networks><network id=\"1\" readonly=\"True\"/></networks>"),
     false},
    {"workstation-unknown-network", kxtool::SWITCHING,
     Switching("<workstations><workstation id=\"1\"><networks>4</networks>"
               "</workstation></workstations>"),
     false},
    {"workstation-unknown-source", kxtool::SWITCHING,
     Switching("<workstations><workstation id=\"1\"><platform type=\"A\">"
               "<source id=\"X\" index=\"4\"/></platform></workstation>"
               "</workstations>"),
     false},
    {"crash-unknown-source", kxtool::SWITCHING,
     Switching("<crash_platform><source id=\"X\" index=\"4\"/>"
               "</crash_platform>"),
     false},
    {"exclude-unknown-network", kxtool::SWITCHING,
     Switching("<sources><source index=\"1\"><exclude id=\"4\"/></source>"
               "</sources>"),
     false},
    {"master-unknown-workstation", kxtool::SWITCHING,
     Switching("<workstations><master_workstations>4</master_workstations>"
               "</workstations>"),
     false},
    {"chains-unknown-network", kxtool::CHAINS,
     Chains("<network id=\"5\"><platform id=\"1\"/></network>"), false},
    {"chains-unknown-platform", kxtool::CHAINS,
     Chains("<network id=\"1\"><platform id=\"4\"/></network>"), false},
    {"chains-platform-without-id", kxtool::CHAINS,
     Chains("<network id=\"1\"><platform/></network>"), false},
};

// Carries one row of kMistakes into the test below and needs no set-up of its own, because each
// run makes its own directories.
class SchemaAndCheck : public ::testing::TestWithParam<Mistake> {};

// kxtool check reports the mistake, and xmllint with the schema rejects the
// file exactly when the table says the schema sees it.
TEST_P(SchemaAndCheck, AgreeWithTheTableOfCodes) {
  const Mistake& m = GetParam();
  const TempDir dir;
  dir.Write(kxtool::ConfigDirectory::FileName(m.kind, 1), m.xml);
  // MCR and chains files refer to networks, platforms and sources of the switching file, so kBase
  // is put beside them. For a switching mistake the name would be the same, and writing kBase
  // would replace the file under test.
  if (m.kind != kxtool::SWITCHING) {
    dir.Write(kxtool::ConfigDirectory::FileName(kxtool::SWITCHING, 1), kBase);
  }
  const kxtool::ConfigDirectory directory(dir.Path());
  kxtool::CheckResult result;
  kxtool::Checker(directory).Check(1, &result);
  GetClient()->Reset();
  bool reported = false;
  for (const kxtool::Finding& f : result.findings) {
    // The file must match as well as the code, so a finding about the kBase file does not count as
    // the expected one.
    reported = reported ||
               (f.code == m.code && f.file == directory.FilePath(m.kind, 1));
  }
  EXPECT_TRUE(reported) << m.xml;

  // A second directory keeps schema.xsd and file.xml apart from the configuration that was
  // checked.
  const TempDir schema_dir;
  const Validation run = Validate(schema_dir, m.kind, m.xml);
  // 1 to 4: not well-formed, a schema error, or unreadable.
  EXPECT_EQ(m.rejected, run.status != 0) << run.output;
  EXPECT_NE(-1, run.status);

  const kxtool::FindingCodes::Code* code = kxtool::FindingCodes::Find(m.code);
  // Fatal on purpose, since code is dereferenced next.
  ASSERT_NE(nullptr, code);
  const std::string claim = code->schema;
  // Any claim besides "yes" and "no" means that the schema sees the mistake in some cases, so a
  // single row cannot contradict it. EveryClaimOfTheTableIsTried then asks for a row of each
  // outcome.
  if (claim == "yes") {
    EXPECT_TRUE(m.rejected);
  } else if (claim == "no") {
    EXPECT_FALSE(m.rejected);
  }
  // A code marked "n/a" makes no claim about a file's text and must have no row in kMistakes.
  EXPECT_NE("n/a", claim);
}

// Without this line the parameterized test would have no rows to run. The tests are numbered by
// position in kMistakes, as in Codes/SchemaAndCheck.AgreeWithTheTableOfCodes/0, so a row put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Codes, SchemaAndCheck, ::testing::ValuesIn(kMistakes));

// Every code about a file's text has a mistake above; one that the schema
// sees in some cases has a case of each.
TEST(SchemaAndCheck, EveryClaimOfTheTableIsTried) {
  // Collects the outcomes expected for each code, with repeats merged: "zero" ends with {true},
  // and "lenient-number", which has a row of each kind, with {false, true}.
  std::map<std::string, std::set<bool>> tried;
  for (const Mistake& m : kMistakes) tried[m.code].insert(m.rejected);
  for (const kxtool::FindingCodes::Code& code : kxtool::FindingCodes::All()) {
    const std::string claim = code.schema;
    if (claim == "n/a") continue;
    // "yes" asks for rejected rows only, "no" for accepted rows only, and any other claim for
    // both.
    const std::set<bool> expected = claim == "yes" ? std::set<bool>{true}
                                    : claim == "no"
                                        ? std::set<bool>{false}
                                        : std::set<bool>{false, true};
    // Indexing the map with a code that has no row creates an empty set, which equals none of the
    // expected sets, so a code without a row fails here.
    EXPECT_EQ(expected, tried[code.code]) << code.code << ": " << claim;
  }
}

// What kxtool check finds nothing wrong with, the schema takes: white space
// around a lenient number or a list, a list that starts on its own line.
TEST(SchemaAndCheck, WhatTheCheckTakesTheSchemaTakes) {
  const struct {
    FileKind kind;
    const char* xml;
  } clean[] = {
      {kxtool::CHAINS,
       "<chains><txrouter><network id=\"1\"><platform id=\"1 \">"
       "<dcs_p driver=\" 5 \"><input>\n  1\n</input></dcs_p></platform>"
       "</network></txrouter></chains>"},
      {kxtool::SWITCHING,
       "<kxziziziro><networks><network id=\" 1\"><platform position=\"1 \">"
       "<switch id=\"A\" slot_base=\"5\n\"/></platform></network><network "
       "id=\"2\"/></networks><workstations><workstation id=\"1\"><networks>"
       "\n  1,\n  2</networks></workstation></workstations></kxziziziro>"},
  };
  // Takes the same steps as the test of single mistakes but expects silence from both sides. In
  // the chains file the id "1 " must still lead to the platform at position 1 in kBase, or the
  // check would report an unknown platform.
  for (const auto& c : clean) {
    const TempDir dir;
    dir.Write(kxtool::ConfigDirectory::FileName(c.kind, 1), c.xml);
    if (c.kind != kxtool::SWITCHING) {
      dir.Write(kxtool::ConfigDirectory::FileName(kxtool::SWITCHING, 1), kBase);
    }
    const kxtool::ConfigDirectory directory(dir.Path());
    kxtool::CheckResult result;
    kxtool::Checker(directory).Check(1, &result);
    GetClient()->Reset();
    // A status of 0 means that the check found nothing at all, which is stricter than the absence
    // of one code.
    EXPECT_EQ(0, result.ExitStatus()) << c.xml;
    const TempDir schema_dir;
    const Validation run = Validate(schema_dir, c.kind, c.xml);
    EXPECT_EQ(0, run.status) << run.output;
  }
}

}  // namespace
