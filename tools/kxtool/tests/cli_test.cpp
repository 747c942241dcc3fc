/*
 * Runs the built kxtool binary through a shell and checks its exit status and a fragment of what
 * it prints. Each command line goes through Shell(), which returns the status together with both
 * output streams as one text. The table covers the commands on the example directories, the PIN
 * read from a pipe, and the help and error paths; a last test writes a malformed file of its own.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "TestFiles.h"

namespace {

struct Outcome {
  int status;
  std::string output;  // standard output and standard error
};

// Runs a shell command line in the source tree, with $K for kxtool.
Outcome Shell(const std::string& command) {
  // The macros must be string literals, as they are joined with their neighbours. The final 2>&1
  // binds to the last command only, which in a pipeline is kxtool; popen would otherwise catch
  // standard output alone.
  const std::string line = "cd '" + std::string(KXZ_SOURCE_DIR) +
                           "' && K='" KXTOOL_BINARY "' && " + command + " 2>&1";
  Outcome run{-1, std::string()};
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  // Reading goes on to the end of the output before pclose, since closing early could stop a
  // command that is still writing.
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code itself. A shell that did not exit normally
  // gives -1, which no row expects.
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

// Status 0 goes with a clean run, 1 with findings and 2 with input or arguments that cannot be
// used. The three digest rows for 1234 expect one result whether the line ends in \n, \r\n or
// nothing, so the line end is not part of the PIN. A pipeline's status is that of its last
// command, here kxtool.
INSTANTIATE_TEST_SUITE_P(
    Lines, Command,
    ::testing::Values(
        Case{"$K check examples/share", 0,
             "3 files of configuration 1 checked: no findings"},
        Case{"$K check examples/share/ -n 1 --json", 0, "\"exit_status\": 0"},
        Case{"$K check examples/bad", 1,
             "examples/bad/kxziziziro_001.xml:29: warning: <network> skipped"},
        Case{"$K check examples/bad --json", 1, "\"exit_status\": 1"},
        Case{"$K check examples/share -n 2", 2,
             "error: no file of configuration 2"},
        Case{"$K check /nonexistent", 2, "kxtool: error: no such directory"},
        Case{"$K check examples", 2, "no configuration files in examples"},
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
  const Outcome run =
      Shell("$K check '" + std::string(dir.Path().utf8_str()) + "'");
  EXPECT_EQ(2, run.status);
  EXPECT_NE(std::string::npos,
            run.output.find("kxziziziro_003.xml:3: error: cannot be read as "
                            "XML: mismatched tag"))
      << run.output;
  EXPECT_NE(std::string::npos, run.output.find("1 error, 2 notes"))
      << run.output;
}

}  // namespace
