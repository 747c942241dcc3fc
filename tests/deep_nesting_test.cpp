// Files nesting far deeper than any configuration, in each of the three
// stores, on the default stack and on a thread of 1 MB.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoadRecorder.h"
#include "StackThread.h"
#include "TestFiles.h"
#include "common/XmlFileParser.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace {

const int kMillion = 1000000;

struct DeepFile {
  const char* label;
  const char* name;  // of configuration 1
  // The elements around the deep ones, one a line: element k of the file,
  // counted from the root as 1, starts on line k.
  const char* head;
  const char* tail;
  bool (*load)();
  bool (*empty)();  // the store holds nothing
};

bool LoadSwitching() { return Configuration::Get()->LoadConfiguration(1); }
bool LoadMcr() { return McrConfiguration::Get()->LoadConfiguration(1); }
bool LoadChains() { return TxChainConfiguration::Get()->LoadConfiguration(1); }

bool SwitchingEmpty() {
  const Configuration* config = Configuration::Get();
  return config->GetNumberOfNetworks() == 0 &&
         config->GetSourcesBegin() == config->GetSourcesEnd();
}
bool McrEmpty() {
  const McrConfiguration* config = McrConfiguration::Get();
  return config->GetSourcePageBegin() == config->GetSourcePageEnd();
}
bool ChainsEmpty() {
  const TxChainConfiguration* config = TxChainConfiguration::Get();
  return config->GetRadioNetworksBegin() == config->GetRadioNetworksEnd();
}

const DeepFile kFiles[] = {
    {"switching", "kxziziziro_001.xml", "<kxziziziro>\n<sources>\n",
     "</sources>\n</kxziziziro>\n", LoadSwitching, SwitchingEmpty},
    {"MCR", "kxziziziro_mcr_001.xml",
     "<kxziziziro_mcr>\n<pages>\n<page id=\"1\">\n",
     "</page>\n</pages>\n</kxziziziro_mcr>\n", LoadMcr, McrEmpty},
    {"chains", "kxziziziro_chains_001.xml",
     "<chains>\n<txrouter>\n<network id=\"1\">\n<platform id=\"1\">\n",
     "</platform>\n</network>\n</txrouter>\n</chains>\n", LoadChains,
     ChainsEmpty},
};

// A million levels below the head; closed, or cut off as a truncated copy
// would be, which wx gives up on with the whole tree still built.
std::string Deep(const DeepFile& file, bool closed) {
  std::string text = file.head;
  text.reserve(8 * kMillion);
  for (int i = 0; i < kMillion; ++i) text += "<a>\n";
  if (!closed) return text;
  for (int i = 0; i < kMillion; ++i) text += "</a>\n";
  return text + file.tail;
}

struct DeepCase {
  const DeepFile* file;
  bool closed;
  unsigned stack;  // bytes of the loading thread's stack; 0: the test's own
};

void PrintTo(const DeepCase& c, std::ostream* out) {
  *out << c.file->label << (c.closed ? ", closed" : ", cut off") << ", "
       << (c.stack ? "1 MB thread" : "own stack");
}

class DeepNesting : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepNesting, LoadFailsAndTellsTheLine) {
  const DeepCase& c = GetParam();
  ConfigDirs dirs;
  dirs.local.Write(c.file->name, Deep(*c.file, c.closed));
  TxChainConfiguration::Get()->Clear();
  LoadRecorder recorder;
  bool loaded = true;
  const auto load = [&] { loaded = c.file->load(); };
  if (c.stack) {
    ASSERT_TRUE(StackThread::Run(c.stack, load));
  } else {
    load();
  }
  EXPECT_FALSE(loaded);
  // The element past the bound starts on the line of its depth.
  EXPECT_EQ(std::to_string(XmlFileParser::kMaxDepth + 1) + " a NESTED_TOO_DEEP",
            recorder.Summary());
  ASSERT_EQ(1u, recorder.skips.size());
  EXPECT_EQ(dirs.local.File(c.file->name), recorder.skips[0].file);
  EXPECT_TRUE(c.file->empty());
}

const unsigned kWindowsMainStack = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Files, DeepNesting,
    ::testing::Values(DeepCase{&kFiles[0], true, 0},
                      DeepCase{&kFiles[0], false, 0},
                      DeepCase{&kFiles[0], true, kWindowsMainStack},
                      DeepCase{&kFiles[0], false, kWindowsMainStack},
                      DeepCase{&kFiles[1], true, 0},
                      DeepCase{&kFiles[1], false, 0},
                      DeepCase{&kFiles[1], true, kWindowsMainStack},
                      DeepCase{&kFiles[1], false, kWindowsMainStack},
                      DeepCase{&kFiles[2], true, 0},
                      DeepCase{&kFiles[2], false, 0},
                      DeepCase{&kFiles[2], true, kWindowsMainStack},
                      DeepCase{&kFiles[2], false, kWindowsMainStack}));

// Up to the bound a file loads, on a 1 MB stack too, and the loaders see
// the deep elements like any other they do not know.
TEST(DeepNesting, LoadsAtTheBound) {
  ConfigDirs dirs;
  for (const DeepFile& file : kFiles) {
    SCOPED_TRACE(file.label);
    std::string text = file.head;
    const int head = static_cast<int>(
        std::count(text.begin(), text.end(), '\n'));
    for (int i = head; i < XmlFileParser::kMaxDepth; ++i) text += "<a>\n";
    for (int i = head; i < XmlFileParser::kMaxDepth; ++i) text += "</a>\n";
    dirs.local.Write(file.name, text + file.tail);
    LoadRecorder recorder;
    bool loaded = false;
    ASSERT_TRUE(StackThread::Run(kWindowsMainStack,
                                 [&] { loaded = file.load(); }));
    EXPECT_TRUE(loaded);
    ASSERT_EQ(1u, recorder.skips.size()) << recorder.Summary();
    EXPECT_EQ(LoadObserver::UNKNOWN_ELEMENT, recorder.skips[0].reason);
  }
}

}  // namespace
