/*
 * Tests the kxtool program from its command line to its output and exit status. Kxtool() starts
 * the built binary through the system's shell, with both output streams merged into one string,
 * and the tables of cases look for a fragment in it. The JSON failure tests call kxtool::Tool in
 * process instead, with a stream each for output and errors, because they have to tell the two
 * apart. One test does both and compares the results.
 */
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "TestFiles.h"
#include "cli/Tool.h"
#include "csi/CSIClient.h"

namespace {

// The status stays -1 when the command could not be started and, outside Windows, when it did not
// exit normally, so it matches no expected status.
struct Outcome {
  int status;
  std::string output;  // standard output and standard error
};

// Paths are made absolute because the command line changes directory before it uses them. The flag
// matters since wxFileName would otherwise take the last part of a directory path for a file name.
std::string Native(const wxString& path, bool directory) {
  wxFileName name = directory ? wxFileName::DirName(path) : wxFileName(path);
  name.MakeAbsolute();
  return std::string(name.GetFullPath().utf8_str());
}

// Runs kxtool in the source tree with the arguments, through the system's
// command interpreter (cmd on Windows, where printf is not at hand).
// Standard input is a file holding input, or a pipe that a second program
// fills from that file.
Outcome Kxtool(const std::string& arguments, const std::string& input,
               bool piped = false) {
  // Lives until the function returns, which is after the pipe is closed, so the input file is
  // there for as long as the tool may read it.
  TempDir dir;
  dir.Write("input", input);
  const std::string source = Native(KXZ_SOURCE_DIR, true);
  const std::string tool = Native(KXTOOL_BINARY, false);
  const std::string stdin_file(dir.File("input").utf8_str());
#if defined(_WIN32)
  const std::string command = "\"" + tool + "\" " + arguments;
  // The arguments go in unquoted, so the shell splits them into words and a caller quotes a path
  // that may contain spaces. As the line begins with cd and not with a quote, cmd leaves the
  // quotes around the paths alone.
  const std::string line = "cd /d \"" + source + "\" && " +
                           (piped ? "type \"" + stdin_file + "\" | " + command
                                  : command + " <\"" + stdin_file + "\"") +
                           " 2>&1";
  FILE* pipe = _popen(line.c_str(), "rt");
#else
  const std::string command = "'" + tool + "' " + arguments;
  // If cd fails, && keeps the tool from running in the wrong directory. The redirection at the end
  // belongs to the tool, not to cat, and a pipeline's status is that of its last command, so the
  // piped form also yields the tool's status.
  const std::string line = "cd '" + source + "' && " +
                           (piped ? "cat '" + stdin_file + "' | " + command
                                  : command + " <'" + stdin_file + "'") +
                           " 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
#endif
  Outcome run{-1, std::string()};
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  // Read to the end before closing: a tool with more output than the pipe holds would otherwise
  // wait for a reader. Appending by length keeps any zero bytes.
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
#if defined(_WIN32)
  run.status = _pclose(pipe);
#else
  // pclose gives a wait status, not the exit code, so the code has to be taken out of it before it
  // can be compared with 0, 1 or 2.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  return run;
}

struct Case {
  const char* arguments;
  const char* input;  // standard input
  int status;
  const char* fragment;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Case;
// without it a failure would show the raw bytes of the struct. Line ends are escaped so that the
// inputs "1234\n" and "1234\r\n" can be told apart in the test's name line.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.arguments << " <'";
  for (const char* i = c.input; *i; ++i) {
    if (*i == '\n')
      *out << "\\n";
    else if (*i == '\r')
      *out << "\\r";
    else
      *out << *i;
  }
  *out << "'";
}

// The cases below are registered as Lines/Command, so the plain tests named Command form a
// separate suite and do not use this fixture.
class Command : public ::testing::TestWithParam<Case> {};

TEST_P(Command, ExitsWithItsStatus) {
  const Case& c = GetParam();
  const Outcome run = Kxtool(c.arguments, c.input);
  EXPECT_EQ(c.status, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find(c.fragment)) << run.output;
}

// Relative paths resolve because Kxtool() changes to the source tree first. The statuses follow
// one scheme: 0 for success, 1 for a check with findings and 2 for arguments or input that cannot
// be used. The digest rows show that one line end, LF or CRLF, is not part of the PIN, and that no
// input at all and an empty line are reported differently.
INSTANTIATE_TEST_SUITE_P(
    Lines, Command,
    ::testing::Values(
        Case{"check examples/share", "", 0,
             "6 files of configurations 1 and 2 checked: no findings"},
        Case{"check examples/share/ -n 1 --json", "", 0, "\"exit_status\": 0"},
        Case{"check examples/bad", "", 1,
             "examples/bad/kxziziziro_001.xml:31: warning: <network> skipped"},
        Case{"check examples/bad --json", "", 1, "\"exit_status\": 1"},
        Case{"check examples/share -n 3", "", 2,
             "error: no file of configuration 3"},
        Case{"check /nonexistent", "", 2,
             "kxtool: error: /nonexistent: no such directory"},
        Case{"check examples", "", 2,
             "error: examples: no configuration files"},
        // A file of a set stands for its configuration; any other file,
        // or another number, is named as such.
        Case{"check examples/bad/kxziziziro_chains_001.xml", "", 1,
             "examples/bad/kxziziziro_001.xml:31: warning: <network> skipped"},
        Case{"check examples/share/kxziziziro_mcr_001.xml --json", "", 0,
             "\"directory\": \"examples/share\""},
        Case{"check examples/share/kxziziziro_001.xml -n 2", "", 2,
             "kxziziziro_001.xml: is a file of configuration 1, not 2"},
        Case{"check examples/bad/README.md", "", 2,
             "README.md: is a file, not a directory; give the directory"},
        Case{"show examples/share/kxziziziro_001.xml", "", 2,
             "kxziziziro_001.xml: is a file, not a directory"},
        Case{"show examples/share -n 1", "", 0,
             "radio network 2 \"P2\"  split"},
        Case{"show examples/share -n 1 --json", "", 0, "\"label\": \"P1\""},
        Case{"monitor examples/share -n 1 examples/scenarios/demo_001.txt", "",
             0, "== line 17: wait"},
        Case{"monitor examples/share -n 1 examples/share/kxziziziro_001.xml",
             "", 2, "kxziziziro_001.xml:1: error: unknown step \"<?xml\""},
        Case{"digest", "1234\n", 0, "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"digest", "1234\r\n", 0, "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"digest", "1234", 0, "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"digest", "", 2, "no PIN on standard input"},
        Case{"digest", "\n", 2, "the PIN is empty"},
        Case{"digest 1234", "", 2, "takes no arguments"},
        Case{"", "", 2, "no command given"},
        Case{"frobnicate", "", 2, "unknown command \"frobnicate\""},
        Case{"--help", "", 0, "usage: kxtool COMMAND"},
        Case{"check --help", "", 0, "usage: kxtool check DIR"},
        Case{"show -h", "", 0, "usage: kxtool show DIR"},
        Case{"help monitor", "", 0, "usage: kxtool monitor DIR"},
        Case{"digest --help", "", 0, "usage: kxtool digest"},
        Case{"--version", "", 0, "kxtool 1.0.0"}));

TEST(Command, DigestReadsAPinFromAPipe) {
  for (const char* input : {"1234\n", "1234\r\n", "1234"}) {
    const Outcome run = Kxtool("digest", input, true);
    EXPECT_EQ(0, run.status) << run.output;
    // The whole output is compared, so a prompt or a warning on either stream would fail here too.
    EXPECT_EQ("81dc9bdb52d04dc20036dbd8313ed055\n", run.output);
  }
}

// The program prints the report of the same check run in process, byte for
// byte, line ends and path separators included, and exits with its status.
TEST(Command, CheckPrintsTheReportAsIsOnEveryPlatform) {
  for (const char* directory : {"examples/bad", "examples/share"}) {
    SCOPED_TRACE(directory);
    const wxString previous = wxGetCwd();
    // The report repeats the directory as it was given, so both runs need the same relative path
    // and the same working directory.
    ASSERT_TRUE(wxSetWorkingDirectory(SourcePath("")));
    std::ostringstream text;
    // One stream serves for output and errors, as the shell's redirection merges them for the
    // other run.
    const int status =
        kxtool::Tool(text, text).Run({wxString("check"), wxString(directory)});
    // Put back before Kxtool() runs, since Native() resolves relative paths against the working
    // directory.
    wxSetWorkingDirectory(previous);
    const Outcome run = Kxtool(std::string("check ") + directory, "");
    EXPECT_EQ(status, run.status);
    EXPECT_EQ(text.str(), run.output);
  }
}

TEST(Command, ReportsAFileThatIsNotXml) {
  TempDir dir;
  dir.Write("kxziziziro_003.xml", "<k>\n<networks>\n</k>\n");
  const Outcome run =
      Kxtool("check \"" + std::string(dir.Path().utf8_str()) + "\"", "");
  EXPECT_EQ(2, run.status);
  EXPECT_NE(std::string::npos,
            run.output.find("kxziziziro_003.xml:3: error: cannot be read as "
                            "XML: the end tag </k> on line 3 does not match "
                            "the start tag <networks> on line 2"))
      << run.output;
  EXPECT_NE(std::string::npos, run.output.find("1 error, 2 notes"))
      << run.output;
}

// The arguments go straight to Tool::Run without a shell, so they need no quoting. Besides "@", an
// argument "@empty" stands for a second directory with no files in it.
struct FailureCase {
  const char* label;
  std::vector<std::string> args;  // "@" stands for the scratch directory
  const char* code;
  const char* where;  // a part of the finding: its file or line
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class JsonFailure : public ::testing::TestWithParam<FailureCase> {};

// A pipeline that reads the JSON gets a document whatever went wrong, and
// the exit status stays that of an unusable argument.
TEST_P(JsonFailure, IsStillAJsonDocument) {
  const FailureCase& c = GetParam();
  TempDir dir;
  TempDir empty;
  dir.Write("kxziziziro_001.xml", "<k/>");
  // The two files serve several rows: "@" alone is ambiguous between configurations 1 and 2,
  // number 5 has no file, and number 2 fails to parse at its third line, which gives the expected
  // "line": 3.
  dir.Write("kxziziziro_002.xml", "<k>\n<a>\n</k>");
  std::vector<wxString> args;
  for (const std::string& arg : c.args) {
    args.push_back(arg == "@"        ? dir.Path()
                   : arg == "@empty" ? empty.Path()
                                     : wxString::FromUTF8(arg.c_str()));
  }
  for (bool json : {true, false}) {
    std::vector<wxString> run = args;
    // Every row has to contain --json, because erasing at end() is undefined. The second pass runs
    // the same command without it.
    if (!json) run.erase(std::find(run.begin(), run.end(), "--json"));
    std::ostringstream out, err;
    kxtool::Tool tool(out, err);
    EXPECT_EQ(2, tool.Run(run));
    GetClient()->Reset();
    EXPECT_NE(std::string::npos, err.str().find("kxtool: error: "))
        << err.str();
    // Without --json the failure is told on the error stream alone; with it, the same stream still
    // carries the message beside the document.
    if (!json) {
      EXPECT_EQ("", out.str());
      continue;
    }
    const std::string text = out.str();
    ASSERT_FALSE(text.empty()) << err.str();
    EXPECT_EQ('{', text.front());
    EXPECT_EQ("}\n", text.substr(text.size() - 2));
    // Matching severity and code as neighbours, line break and indent included, ties the code to
    // the error itself and not to another finding. A change in the JSON layout therefore has to be
    // made here as well.
    EXPECT_NE(std::string::npos,
              text.find("\"severity\": \"error\",\n      \"code\": \"" +
                        std::string(c.code) + "\""))
        << text;
    EXPECT_NE(std::string::npos, text.find(c.where)) << text;
    EXPECT_NE(std::string::npos, text.find("\"exit_status\": 2")) << text;
  }
}

// UnknownOption puts the bad option before --json, so the request for JSON has to be honoured even
// when an earlier argument is wrong. Its expected text holds backslashes because the quotes are
// escaped inside a JSON string.
INSTANTIATE_TEST_SUITE_P(
    Commands, JsonFailure,
    ::testing::Values(FailureCase{"MissingDirectory",
                                  {"check", "/nonexistent/kxz", "--json"},
                                  "no-directory",
                                  "\"file\": \"/nonexistent/kxz\""},
                      FailureCase{"EmptyDirectory",
                                  {"check", "@empty", "--json"},
                                  "no-configuration",
                                  "\"line\": 0"},
                      FailureCase{"NoFileOfTheNumber",
                                  {"show", "@", "-n", "5", "--json"},
                                  "no-configuration",
                                  "no file of configuration 5"},
                      FailureCase{"SeveralConfigurations",
                                  {"show", "@", "--json"},
                                  "several-configurations",
                                  "choose one with -n"},
                      FailureCase{"NotXml",
                                  {"show", "@", "-n", "2", "--json"},
                                  "not-xml",
                                  "\"line\": 3"},
                      FailureCase{"TooManyArguments",
                                  {"check", "--json", "a", "b"},
                                  "usage",
                                  "\"file\": \"\""},
                      FailureCase{"UnknownOption",
                                  {"check", "--frob", "@", "--json"},
                                  "usage",
                                  "unknown option \\\"--frob\\\""},
                      FailureCase{"DiffWithoutNew",
                                  {"diff", "@", "--json"},
                                  "usage",
                                  "\"file\": \"\""},
                      FailureCase{"DiffMissingNew",
                                  {"diff", "@", "/nonexistent/kxz", "-n", "1",
                                   "--json"},
                                  "no-directory",
                                  "\"file\": \"/nonexistent/kxz\""},
                      FailureCase{"DiffNewNotXml",
                                  {"diff", "@", "@", "--old-number", "1",
                                   "--new-number", "2", "--json"},
                                  "not-xml",
                                  "\"line\": 3"}));

}  // namespace
