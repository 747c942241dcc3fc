// Files nesting far deeper than any configuration, in each of the three
// stores, on the default stack and on a thread of 1 MB.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoadRecorder.h"
#include "StackThread.h"
#include "Stores.h"
#include "TestFiles.h"
#include "common/XmlFileParser.h"
#include "txchain/TxChainConfiguration.h"

namespace {

const int kMillion = 1000000;

struct DeepFile {
  const Store* store;
  // The elements around the deep ones, one a line: element k of the file,
  // counted from the root as 1, starts on line k.
  const char* head;
  const char* tail;
};

const DeepFile kFiles[] = {
    {&kStores[0], "<kxziziziro>\n<sources>\n", "</sources>\n</kxziziziro>\n"},
    {&kStores[1], "<kxziziziro_mcr>\n<pages>\n<page id=\"1\">\n",
     "</page>\n</pages>\n</kxziziziro_mcr>\n"},
    {&kStores[2],
     "<chains>\n<txrouter>\n<network id=\"1\">\n<platform id=\"1\">\n",
     "</platform>\n</network>\n</txrouter>\n</chains>\n"},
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
  *out << c.file->store->name << (c.closed ? ", closed" : ", cut off") << ", "
       << (c.stack ? "1 MB thread" : "own stack");
}

class DeepNesting : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepNesting, LoadFailsAndTellsTheLine) {
  const DeepCase& c = GetParam();
  ConfigDirs dirs;
  dirs.local.Write(c.file->store->file, Deep(*c.file, c.closed));
  TxChainConfiguration::Get()->Clear();
  LoadRecorder recorder;
  bool loaded = true;
  const auto load = [&] { loaded = c.file->store->load(1); };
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
  EXPECT_EQ(dirs.local.LoadedFile(c.file->store->file), recorder.skips[0].file);
  EXPECT_EQ(Facts(), c.file->store->facts());
}

const unsigned kWindowsMainStack = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Files, DeepNesting,
    ::testing::Values(
        DeepCase{&kFiles[0], true, 0}, DeepCase{&kFiles[0], false, 0},
        DeepCase{&kFiles[0], true, kWindowsMainStack},
        DeepCase{&kFiles[0], false, kWindowsMainStack},
        DeepCase{&kFiles[1], true, 0}, DeepCase{&kFiles[1], false, 0},
        DeepCase{&kFiles[1], true, kWindowsMainStack},
        DeepCase{&kFiles[1], false, kWindowsMainStack},
        DeepCase{&kFiles[2], true, 0}, DeepCase{&kFiles[2], false, 0},
        DeepCase{&kFiles[2], true, kWindowsMainStack},
        DeepCase{&kFiles[2], false, kWindowsMainStack}));

// Up to the bound a file loads, on a 1 MB stack too, and the loaders see
// the deep elements like any other they do not know.
TEST(DeepNesting, LoadsAtTheBound) {
  ConfigDirs dirs;
  for (const DeepFile& file : kFiles) {
    SCOPED_TRACE(file.store->name);
    std::string text = file.head;
    const int head =
        static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (int i = head; i < XmlFileParser::kMaxDepth; ++i) text += "<a>\n";
    for (int i = head; i < XmlFileParser::kMaxDepth; ++i) text += "</a>\n";
    dirs.local.Write(file.store->file, text + file.tail);
    LoadRecorder recorder;
    bool loaded = false;
    ASSERT_TRUE(StackThread::Run(kWindowsMainStack,
                                 [&] { loaded = file.store->load(1); }));
    EXPECT_TRUE(loaded);
    ASSERT_EQ(1u, recorder.skips.size()) << recorder.Summary();
    EXPECT_EQ(LoadObserver::UNKNOWN_ELEMENT, recorder.skips[0].reason);
  }
}

}  // namespace
