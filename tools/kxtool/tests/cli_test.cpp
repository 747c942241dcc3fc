#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "Tool.h"
#include "csi/CSIClient.h"

namespace {

struct Outcome {
  int status;
  std::string output;  // standard output and standard error
};

// Runs a shell command line in the source tree, with $K for kxtool.
Outcome Shell(const std::string& command) {
  const std::string line = "cd '" + std::string(KXZ_SOURCE_DIR) +
                           "' && K='" KXTOOL_BINARY "' && " + command +
                           " 2>&1";
  Outcome run{-1, std::string()};
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct Case {
  const char* command;
  int status;
  const char* fragment;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.command; }

class Command : public ::testing::TestWithParam<Case> {};

TEST_P(Command, ExitsWithItsStatus) {
  const Case& c = GetParam();
  const Outcome run = Shell(c.command);
  EXPECT_EQ(c.status, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find(c.fragment)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Command,
    ::testing::Values(
        Case{"$K check examples/share", 0,
             "3 files of configuration 1 checked: no findings"},
        Case{"$K check examples/share/ -n 1 --json", 0, "\"exit_status\": 0"},
        Case{"$K check examples/bad", 1,
             "examples/bad/kxziziziro_001.xml:31: warning: <network> skipped"},
        Case{"$K check examples/bad --json", 1, "\"exit_status\": 1"},
        Case{"$K check examples/share -n 2", 2,
             "error: no file of configuration 2"},
        Case{"$K check /nonexistent", 2,
             "kxtool: error: /nonexistent: no such directory"},
        Case{"$K check examples", 2, "error: examples: no configuration files"},
        Case{"$K show examples/share", 0, "radio network 2 \"P2\"  split"},
        Case{"$K show examples/share --json", 0, "\"label\": \"P1\""},
        Case{"$K monitor examples/share examples/scenarios/demo_001.txt", 0,
             "== line 17: wait"},
        Case{"$K monitor examples/share examples/share/kxziziziro_001.xml", 2,
             "kxziziziro_001.xml:1: error: unknown step \"<?xml\""},
        Case{"printf '1234\\n' | $K digest", 0,
             "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"printf '1234\\r\\n' | $K digest", 0,
             "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"printf '1234' | $K digest", 0,
             "81dc9bdb52d04dc20036dbd8313ed055"},
        Case{"printf '' | $K digest", 2, "no PIN on standard input"},
        Case{"printf '\\n' | $K digest", 2, "the PIN is empty"},
        Case{"$K digest 1234 </dev/null", 2, "takes no arguments"},
        Case{"$K", 2, "no command given"},
        Case{"$K frobnicate", 2, "unknown command \"frobnicate\""},
        Case{"$K --help", 0, "usage: kxtool COMMAND"},
        Case{"$K check --help", 0, "usage: kxtool check DIR"},
        Case{"$K show -h", 0, "usage: kxtool show DIR"},
        Case{"$K help monitor", 0, "usage: kxtool monitor DIR"},
        Case{"$K digest --help", 0, "usage: kxtool digest"},
        Case{"$K --version", 0, "kxtool 1.0.0"}));

TEST(Command, ReportsAFileThatIsNotXml) {
  TempDir dir;
  dir.Write("kxziziziro_003.xml", "<k>\n<networks>\n</k>\n");
  const Outcome run = Shell("$K check '" + std::string(dir.Path().utf8_str()) + "'");
  EXPECT_EQ(2, run.status);
  EXPECT_NE(std::string::npos,
            run.output.find("kxziziziro_003.xml:3: error: cannot be read as "
                            "XML: mismatched tag"))
      << run.output;
  EXPECT_NE(std::string::npos, run.output.find("1 error, 2 notes"))
      << run.output;
}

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
  dir.Write("kxziziziro_002.xml", "<k>\n<a>\n</k>");
  std::vector<wxString> args;
  for (const std::string& arg : c.args) {
    args.push_back(arg == "@" ? dir.Path()
                   : arg == "@empty" ? empty.Path()
                                     : wxString::FromUTF8(arg.c_str()));
  }
  for (bool json : {true, false}) {
    std::vector<wxString> run = args;
    if (!json) run.erase(std::find(run.begin(), run.end(), "--json"));
    std::ostringstream out, err;
    kxtool::Tool tool(out, err);
    EXPECT_EQ(2, tool.Run(run));
    GetClient()->Reset();
    EXPECT_NE(std::string::npos, err.str().find("kxtool: error: ")) << err.str();
    if (!json) {
      EXPECT_EQ("", out.str());
      continue;
    }
    const std::string text = out.str();
    ASSERT_FALSE(text.empty()) << err.str();
    EXPECT_EQ('{', text.front());
    EXPECT_EQ("}\n", text.substr(text.size() - 2));
    EXPECT_NE(std::string::npos,
              text.find("\"severity\": \"error\",\n      \"code\": \"" +
                        std::string(c.code) + "\""))
        << text;
    EXPECT_NE(std::string::npos, text.find(c.where)) << text;
    EXPECT_NE(std::string::npos, text.find("\"exit_status\": 2")) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, JsonFailure,
    ::testing::Values(
        FailureCase{"MissingDirectory",
                    {"check", "/nonexistent/kxz", "--json"},
                    "no-directory", "\"file\": \"/nonexistent/kxz\""},
        FailureCase{"EmptyDirectory", {"check", "@empty", "--json"},
                    "no-configuration", "\"line\": 0"},
        FailureCase{"NoFileOfTheNumber", {"show", "@", "-n", "5", "--json"},
                    "no-configuration", "no file of configuration 5"},
        FailureCase{"SeveralConfigurations", {"show", "@", "--json"},
                    "several-configurations", "choose one with -n"},
        FailureCase{"NotXml", {"show", "@", "-n", "2", "--json"}, "not-xml",
                    "\"line\": 3"},
        FailureCase{"TooManyArguments", {"check", "--json", "a", "b"},
                    "usage", "\"file\": \"\""},
        FailureCase{"UnknownOption", {"check", "--frob", "@", "--json"},
                    "usage", "unknown option \\\"--frob\\\""}));

}  // namespace
