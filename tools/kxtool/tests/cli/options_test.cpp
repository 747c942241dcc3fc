/*
 * Checks how command lines turn into an Options value or an error message, and that the help text
 * covers the commands. A table drives most of it: each row is split into arguments, parsed, and
 * compared either field by field or, for a refused line, by a part of the message. Separate tests
 * cover what the table has no column for, namely the file kind of schema and the command that help
 * is asked about.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/tokenzr.h>

#include "cli/HelpText.h"
#include "cli/Options.h"

using kxtool::Options;

namespace {

// On a row with ok false only the error part is compared; the command, directory and number there
// are fillers. On a row with ok true the error is not looked at.
struct Case {
  const char* args;  // split at spaces
  bool ok;
  Options::Command command;
  const char* directory;
  // long long holds both -1 and 4294967295, even where long has 32 bits.
  long long number;  // -1: none given
  bool json;
  const char* error;  // a part of the message
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.args; }

class OptionsParse : public ::testing::TestWithParam<Case> {};

TEST_P(OptionsParse, ReadsTheCommandLine) {
  const Case& c = GetParam();
  std::vector<wxString> args;
  // Splitting at spaces drops empty pieces, so "" yields no arguments at all, and no row can pass
  // an argument that is empty or holds a space.
  for (const wxString& arg : wxStringTokenize(c.args, " ")) args.push_back(arg);
  Options options;
  wxString error;
  // A fatal assertion, because the fields below mean nothing once the outcome is not the expected
  // one.
  ASSERT_EQ(c.ok, Options::Parse(args, &options, &error)) << error;
  if (!c.ok) {
    EXPECT_NE(wxNOT_FOUND, error.Find(c.error)) << error;
    return;
  }
  EXPECT_EQ(c.command, options.command);
  EXPECT_EQ(wxString(c.directory), options.directory);
  // Zero is a number like others: "--number 0" must set has_number, while a line without the
  // option must leave it false.
  EXPECT_EQ(c.number >= 0, options.has_number);
  if (c.number >= 0) {
    EXPECT_EQ(static_cast<unsigned long>(c.number), options.number);
  }
  EXPECT_EQ(c.json, options.json);
}

// The rows fix the edges of the grammar. 4294967295 is the largest number taken and 4294967296 is
// refused. After "--", "-d" is a directory and not an option. --help wins over an otherwise
// complete check. A digest argument gets the message about standard input even when it looks like
// an option, as "-1234" does. Schema names are matched by exact case, so "Chains" fails.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsParse,
    ::testing::Values(
        Case{"check d", true, Options::CHECK, "d", -1, false, ""},
        Case{"check d -n 7 --json", true, Options::CHECK, "d", 7, true, ""},
        Case{"check -n7 d", true, Options::CHECK, "d", 7, false, ""},
        Case{"show --number=4294967295 d", true, Options::SHOW, "d",
             4294967295LL, false, ""},
        Case{"show d --number 0", true, Options::SHOW, "d", 0, false, ""},
        Case{"monitor d s.txt -n 1", true, Options::MONITOR, "d", 1, false, ""},
        Case{"check -- -d", true, Options::CHECK, "-d", -1, false, ""},
        Case{"digest", true, Options::DIGEST, "", -1, false, ""},
        Case{"--help", true, Options::HELP, "", -1, false, ""},
        Case{"check d --help", true, Options::HELP, "", -1, false, ""},
        Case{"--version", true, Options::VERSION, "", -1, false, ""},
        Case{"", false, Options::NONE, "", -1, false, "no command"},
        Case{"chek d", false, Options::NONE, "", -1, false,
             "unknown command \"chek\""},
        Case{"check", false, Options::NONE, "", -1, false, "found 0 arguments"},
        Case{"check a b", false, Options::NONE, "", -1, false,
             "found 2 arguments"},
        Case{"monitor d", false, Options::NONE, "", -1, false,
             "a directory and a scenario"},
        Case{"check d -n", false, Options::NONE, "", -1, false,
             "-n needs a configuration number"},
        Case{"check d -n 12x", false, Options::NONE, "", -1, false,
             "\"12x\" is not a whole number"},
        Case{"check d -n 4294967296", false, Options::NONE, "", -1, false,
             "\"4294967296\""},
        Case{"check d --verbose", false, Options::NONE, "", -1, false,
             "unknown option \"--verbose\" for check"},
        Case{"monitor d s --json", false, Options::NONE, "", -1, false,
             "unknown option \"--json\""},
        Case{"digest 1234", false, Options::NONE, "", -1, false,
             "reads the PIN from standard input"},
        Case{"digest -1234", false, Options::NONE, "", -1, false,
             "reads the PIN from standard input"},
        Case{"help nothing", false, Options::NONE, "", -1, false,
             "no help on \"nothing\""},
        Case{"schema chains", true, Options::SCHEMA, "", -1, false, ""},
        Case{"schema", false, Options::NONE, "", -1, false,
             "schema takes one of switching, mcr and chains"},
        Case{"schema Chains", false, Options::NONE, "", -1, false,
             "schema takes one of"},
        Case{"schema mcr chains", false, Options::NONE, "", -1, false,
             "schema takes one of"},
        Case{"schema mcr -n 1", false, Options::NONE, "", -1, false,
             "unknown option \"-n\" for schema"},
        Case{"schema mcr --json", false, Options::NONE, "", -1, false,
             "unknown option \"--json\" for schema"}));

TEST(Options, SchemaNamesItsFile) {
  const struct {
    const char* name;
    kxtool::FileKind file;
  } cases[] = {{"switching", kxtool::SWITCHING},
               {"mcr", kxtool::MCR},
               {"chains", kxtool::CHAINS}};
  for (const auto& c : cases) {
    // A fresh Options for each name, so that a kind left from the round before cannot pass for the
    // one parsed.
    Options options;
    wxString error;
    ASSERT_TRUE(Options::Parse({"schema", c.name}, &options, &error)) << error;
    EXPECT_EQ(c.file, options.file) << c.name;
  }
}

TEST(Options, HelpNamesTheCommandAskedAbout) {
  Options options;
  wxString error;
  ASSERT_TRUE(Options::Parse({"help", "monitor"}, &options, &error));
  EXPECT_EQ(Options::HELP, options.command);
  EXPECT_EQ(Options::MONITOR, options.help_on);
  // The same Options is parsed into again: help_on still holds MONITOR from the call above, so the
  // parser has to overwrite it with DIGEST.
  ASSERT_TRUE(Options::Parse({"digest", "-h"}, &options, &error));
  EXPECT_EQ(Options::DIGEST, options.help_on);
}

TEST(HelpText, DocumentsEveryCommand) {
  // The list is kept by hand; a new command is covered only once it is added here.
  const Options::Command commands[] = {Options::CHECK,  Options::SHOW,
                                       Options::DIFF,   Options::MONITOR,
                                       Options::DIGEST, Options::SCHEMA};
  for (Options::Command command : commands) {
    const wxString name = Options::CommandName(command);
    EXPECT_TRUE(
        kxtool::HelpText::For(command).StartsWith("usage: kxtool " + name))
        << name;
    EXPECT_NE(wxNOT_FOUND, kxtool::HelpText::For(command).Find("exit status"))
        << name;
    // Two spaces before the name and one after match an entry in a list of commands, not a mention
    // of the word in running text.
    EXPECT_NE(wxNOT_FOUND,
              kxtool::HelpText::For(Options::NONE).Find("  " + name + " "))
        << name;
  }
}

}  // namespace
