// kxtool on files nesting a million levels deep: every command reports the
// file as unusable, with the line where it goes too deep, on the default
// stack and on a thread of 1 MB.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StackThread.h"
#include "TestFiles.h"
#include "cli/Tool.h"
#include "common/XmlFileParser.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"

namespace {

const int kMillion = 1000000;

struct DeepFile {
  const char* name;
  const char* head;  // one element a line, as the deep ones below
};

// Element k, counted from the root as 1, starts on line k.
const DeepFile kFiles[] = {
    {"kxziziziro_001.xml", "<kxziziziro>\n<sources>\n"},
    {"kxziziziro_mcr_001.xml", "<kxziziziro_mcr>\n<pages>\n<page id=\"1\">\n"},
    {"kxziziziro_chains_001.xml",
     "<chains>\n<txrouter>\n<network id=\"1\">\n<platform id=\"1\">\n"},
};

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

struct CommandCase {
  const char* label;
  int file;             // of kFiles
  const char* command;  // "check", "show" or "monitor"
  unsigned stack;       // 0: the test's own
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.label; }

class DeepNesting : public ::testing::TestWithParam<CommandCase> {
 protected:
  void TearDown() override {
    TxChainConfiguration::Get()->Clear();
    GetClient()->Reset();
  }
};

TEST_P(DeepNesting, CommandsReportTheLine) {
  const CommandCase& c = GetParam();
  TempDir dir;
  std::string text = kFiles[c.file].head;
  for (int i = 0; i < kMillion; ++i) text += "<a>\n";
  dir.Write(kFiles[c.file].name, text);
  dir.Write("scenario.txt", "wait\n");
  std::vector<wxString> args = {c.command, dir.Path()};
  if (std::string(c.command) == "monitor") {
    args.push_back(dir.File("scenario.txt"));
  }

  Outcome run;
  const auto work = [&] {
    std::ostringstream out, err;
    run.status = kxtool::Tool(out, err).Run(args);
    run.out = out.str();
    run.err = err.str();
  };
  if (c.stack) {
    ASSERT_TRUE(StackThread::Run(c.stack, work));
  } else {
    work();
  }
  EXPECT_EQ(2, run.status);
  const std::string where =
      std::string(dir.LoadedFile(kFiles[c.file].name).utf8_str()) + ":" +
      std::to_string(XmlFileParser::kMaxDepth + 1) + ": ";
  const std::string why = "<a> nests deeper than 1000 elements";
  if (std::string(c.command) == "check") {
    EXPECT_NE(std::string::npos,
              run.out.find(where + "error: cannot be read as XML: " + why))
        << run.out;
    // The loaders' own report of the file adds nothing to it.
    EXPECT_EQ(std::string::npos, run.out.find("warning")) << run.out;
  } else {
    EXPECT_NE(std::string::npos,
              run.err.find(where + "cannot be read as XML: " + why))
        << run.err;
  }
}

const unsigned kOneMb = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Commands, DeepNesting,
    ::testing::Values(CommandCase{"check switching", 0, "check", 0},
                      CommandCase{"check MCR", 1, "check", 0},
                      CommandCase{"check chains", 2, "check", 0},
                      CommandCase{"check chains, 1 MB", 2, "check", kOneMb},
                      CommandCase{"check switching, 1 MB", 0, "check", kOneMb},
                      CommandCase{"show switching", 0, "show", 0},
                      CommandCase{"show MCR, 1 MB", 1, "show", kOneMb},
                      CommandCase{"show chains", 2, "show", 0},
                      CommandCase{"monitor", 2, "monitor", 0},
                      CommandCase{"monitor, 1 MB", 2, "monitor", kOneMb}));

}  // namespace
