/*
 * Plays scenario files through the tool's monitor command and checks the blocks of events and
 * status it prints. Run writes a fixed chains file and the given scenario, then returns the tool's
 * exit code; Block cuts one titled section out of the collected output so that a check cannot
 * match text from another wait. The tests cover status changes over several waits, notes on steps
 * that nothing watches, and input that is refused with exit code 2. The client is a shared object
 * that records calls, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "TestFiles.h"
#include "cli/Tool.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"

namespace {

// One platform: alarm devices 22/322 with main/reserve slot 1, DCS P on
// device 101, shelf P status GPIs 1-3 on device 201, BCD P on device 301.
const char kChains[] =
    "<c><txrouter><network id=\"1\"><platform id=\"4\">"
    "<mr_selected index=\"1\"/>"
    "<dcs_p driver=\"101\"><input>1</input><trigger>2</trigger>"
    "<countdown>3</countdown><ecd>4</ecd></dcs_p>"
    "<tx_shelves><p revertive_driver=\"201\" revertive_base=\"1\"/>"
    "</tx_shelves>"
    "<bcd_co><p revertive_driver=\"301\" q_selected=\"7\"/></bcd_co>"
    "</platform></network></txrouter></c>";

class MonitorTest : public ::testing::Test {
 protected:
  void SetUp() override { GetClient()->Reset(); }
  void TearDown() override {
    TxChainConfiguration::Get()->Clear();
    GetClient()->Reset();
  }

  // The directory holds a chains file but no configuration file, and monitor works with that
  // alone. Call this before Block, which reads what the run left in the output stream.
  int Run(const std::string& scenario) {
    dir.Write("kxziziziro_chains_001.xml", kChains);
    dir.Write("scenario.txt", scenario);
    kxtool::Tool tool(out, err);
    return tool.Run(
        {"monitor", dir.Path(), "-n", "1", dir.File("scenario.txt")});
  }

  // The block that a wait on the line printed, up to the next block.
  std::string Block(const std::string& title) {
    // Takes the first block whose title begins with the given text. A missing block gives an empty
    // string, so a search for expected text in it fails, but a check that something is absent
    // would pass.
    const std::string text = out.str();
    const size_t start = text.find("== " + title);
    if (start == std::string::npos) return std::string();
    const size_t end = text.find("\n== ", start + 1);
    return text.substr(start, end == std::string::npos ? end : end - start);
  }

  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(MonitorTest, PrintsEventsAndStatusAfterEachWait) {
  ASSERT_EQ(0, Run("gpi 201 1 on\n"
                   "info 101 1 5\n"
                   "wait\n"
                   "# shelf P goes remote, side P to reserve\n"
                   "gpi 201 1 off\n"
                   "gpi 201 2 on\n"
                   "info 22 1 1\n"
                   "wait\n"
                   "gpi 999 1 on\n"
                   "wait\n"
                   "gpi 301 7 on\n"
                   "info 101 2 9\n"))
      << err.str();
  const std::string start = Block("start");
  // Two alarm devices polled twice, four DCS slots, three shelf GPIs, one
  // BCD GPI.
  EXPECT_NE(std::string::npos, start.find("12 events")) << start;
  // The three counts add up to the 12 events. The BCD GPI is counted under TXS, which makes 3 + 1
  // = 4 there.
  EXPECT_NE(std::string::npos, start.find("ALARM x4, DCS x4, TXS x4")) << start;

  const std::string first = Block("line 3: wait");
  EXPECT_NE(std::string::npos, first.find("TXS, DCS")) << first;
  // The value 5 sent to slot 1 of device 101 fills the first of the four DCS figures, because the
  // chains file gives slot 1 to input. The other three are still 0.
  EXPECT_NE(std::string::npos,
            first.find("1        4         main    main    5/0/0/0"
                       "              -                    local    -"
                       "        off    -      P"))
      << first;

  const std::string second = Block("line 8: wait");
  EXPECT_NE(std::string::npos, second.find("TXS x2, ALARM")) << second;
  // Status carries over between waits: 5/0/0/0 is still shown although this block had no DCS step.
  // Device 22 changes the first of the two columns to reserve, and the second stays main.
  EXPECT_NE(std::string::npos, second.find("reserve  main    5/0/0/0"))
      << second;
  EXPECT_NE(std::string::npos, second.find("remote   -        off    -      Q"))
      << second;

  EXPECT_NE(std::string::npos, Block("line 10: wait").find("no events"));

  const std::string end = Block("end of scenario");
  // Slot 2 is now 9 while slot 1 keeps its 5. GPI 7 of device 301 is the q_selected input in the
  // chains file, and it gives selQ.
  EXPECT_NE(std::string::npos, end.find("5/9/0/0")) << out.str();
  EXPECT_NE(std::string::npos, end.find("selQ")) << end;

  // The platforms let go of the monitor before it went.
  const std::vector<CSICall>& calls = GetClient()->GetCalls();
  // Must be fatal, since calling back() on an empty vector is undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(CSICall::UNREGISTER, calls.back().kind);
}

// What a step prints right under its line: why it cannot post an event, or
// nothing when a platform watches it.
TEST_F(MonitorTest, SaysWhenNothingWatchesAStep) {
  // The ranges in the messages follow from the chains file: device 201 has its GPIs from base 1 up
  // to 3, and device 101 uses slots 1 to 4. GPI 9 and slot 7 fall outside them, although both
  // devices are registered.
  const struct {
    const char* step;
    const char* says;  // "" when the step is watched
  } cases[] = {
      {"gpi 999 1 on",
       "nothing watches device 999: no platform registered it, so this "
       "change posts no event"},
      {"gpi 201 9 on",
       "nothing watches GPI 9 of device 201: the platforms registered only "
       "1-3 of it"},
      {"info 101 7 5",
       "nothing watches slot 7 of device 101: the platforms "
       "registered only 1-4 of it"},
      {"gpi 201 2 on", ""},
      {"info 22 1 1", ""},
  };
  std::string scenario;
  for (const auto& c : cases) scenario += std::string(c.step) + "\n";
  ASSERT_EQ(0, Run(scenario)) << err.str();
  const std::string text = out.str();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // The newline in the search makes the hit end with the step itself, so the text after it is
    // the line printed directly below.
    const size_t step = text.find(std::string(c.step) + "\n");
    ASSERT_NE(std::string::npos, step) << text;
    const size_t next = text.find('\n', step) + 1;
    const std::string below = text.substr(next, text.find('\n', next) - next);
    if (*c.says == '\0') {
      EXPECT_EQ(std::string::npos, below.find("nothing watches")) << below;
    } else {
      // Compares a prefix of the line, two spaces of indent plus the message, so further text on
      // the same line is allowed.
      EXPECT_EQ("  " + std::string(c.says),
                below.substr(0, std::strlen(c.says) + 2));
    }
  }
}

TEST_F(MonitorTest, AMalformedLineStopsBeforeAnythingPlays) {
  // Two valid lines come before the bad one, yet there is no output and no client call. The whole
  // scenario is therefore read before the first step plays.
  EXPECT_EQ(2, Run("info 101 1 5\nwait\ngpi 201 1 maybe\n"));
  EXPECT_EQ("", out.str());
  EXPECT_NE(std::string::npos,
            err.str().find("scenario.txt:3: error: GPI state \"maybe\" is "
                           "neither on nor off; nothing was played"))
      << err.str();
  EXPECT_TRUE(GetClient()->GetCalls().empty());
}

TEST_F(MonitorTest, NeedsAReadableChainsFileAndScenario) {
  kxtool::Tool tool(out, err);
  // The scenario s.txt does not exist either, but the message is about the chains file, which is
  // checked first. Each later step removes one cause of failure and reaches the next.
  EXPECT_EQ(2, tool.Run({"monitor", dir.Path(), "-n", "1", "s.txt"}));
  EXPECT_NE(std::string::npos, err.str().find("no chains file")) << err.str();
  dir.Write("kxziziziro_chains_001.xml", "<c>");
  EXPECT_EQ(2, tool.Run({"monitor", dir.Path(), "-n", "1", "s.txt"}));
  EXPECT_NE(std::string::npos, err.str().find("cannot be read as XML"))
      << err.str();
  dir.Write("kxziziziro_chains_001.xml", kChains);
  EXPECT_EQ(
      2, tool.Run({"monitor", dir.Path(), "-n", "1", dir.File("missing.txt")}));
  EXPECT_NE(std::string::npos, err.str().find("cannot read")) << err.str();
}

}  // namespace
