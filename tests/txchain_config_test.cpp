/*
 * Feeds XML text to the radio chain loader and checks the networks and platforms that result,
 * along with the report of what was skipped. The fixture's tests write a numbered file into the
 * local directory, load it into the one model behind TxChainConfiguration::Get(), and read it back
 * through small string and pointer helpers. The RadioPlatformLoad tests need no file and build a
 * single platform from its element with MakePlatform. A load adds to the model, so a test that
 * wants a fresh start between loads calls Clear itself. A LoadRecorder has to be created before
 * the load whose skips it is to collect.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LibraryState.h"
#include "LoadRecorder.h"
#include "RadioTestSupport.h"
#include "TestFiles.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// The number in the name must match the number given to LoadConfiguration, padded with zeros to
// three digits: 1 becomes 001. A longer number is written in full, as the download test shows with
// 1234.
const char kFileName[] = "kxziziziro_chains_001.xml";

// Gives each test its own configuration directories and the helpers that turn the shared model
// into short strings, so an expectation can compare a whole set of ids at once.
class TxChainConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { dirs_.reset(new ConfigDirs); }
  // The order matters: the library state is reset while the directories still exist, and they are
  // removed after that.
  void TearDown() override {
    LibraryState::Reset();
    dirs_.reset();
  }

  // Overwrites the same local file on each call but leaves the model alone, so a second Load in
  // one test merges into what the first one left. The result is the loader's own, which stays true
  // when single elements are skipped.
  bool Load(const std::string& xml) {
    dirs_->local.Write(kFileName, xml);
    return TxChainConfiguration::Get()->LoadConfiguration(1);
  }

  // The network ids, ascending, as "1 2 3".
  static std::string Networks() {
    std::string ids;
    const TxChainConfiguration* config = TxChainConfiguration::Get();
    for (auto it = config->GetRadioNetworksBegin();
         it != config->GetRadioNetworksEnd(); ++it) {
      if (!ids.empty()) ids += " ";
      ids += std::to_string(it->first);
    }
    return ids;
  }

  // Null when the network is not loaded.
  static kxRadioNetwork* Network(unsigned long id) {
    auto it = TxChainConfiguration::Get()->FindRadioNetwork(id);
    return it == TxChainConfiguration::Get()->GetRadioNetworksEnd()
               ? nullptr
               : it->second;
  }

  // The platform ids of a network, ascending; "none" without the network.
  static std::string Platforms(unsigned long network) {
    const kxRadioNetwork* n = Network(network);
    if (!n) return "none";
    std::string ids;
    for (auto it = n->GetPlatformsBegin(); it != n->GetPlatformsEnd(); ++it) {
      if (!ids.empty()) ids += " ";
      ids += std::to_string(it->first);
    }
    return ids;
  }

  // Null when either the network or the platform is missing, so tests assert on the result before
  // using it where a failed load would otherwise crash them.
  static const kxRadioPlatform* Platform(unsigned long network,
                                         unsigned long id) {
    const kxRadioNetwork* n = Network(network);
    if (!n) return nullptr;
    auto it = n->FindPlatform(id);
    return it == n->GetPlatformsEnd() ? nullptr : it->second;
  }

  // Members are destroyed in reverse order, so state_ outlives dirs_ even if TearDown did not
  // reset the pointer.
  LibraryState state_;
  std::unique_ptr<ConfigDirs> dirs_;
};

// Pins where letter case counts. "NETWORK" and "Network" load like "network", while "Platform" and
// "TXROUTER" are skipped. A skipped element is reported once and its children are not visited:
// network 9 inside TXROUTER is neither loaded nor reported. The number before each entry is the
// line within the XML text, so adding a line to the text shifts the expected report.
TEST_F(TxChainConfigTest, ElementNamesAreExactExceptNetwork) {
  LoadRecorder skips;
  EXPECT_TRUE(Load(R"(<anything>
<txrouter>
<network id="1">
<platform id="5"/>
<Platform id="6"/>
</network>
<NETWORK id="2"/>
<Network id="3"/>
<networks id="4"/>
<!-- a comment is no element -->
</txrouter>
<TXROUTER>
<network id="9"/>
</TXROUTER>
</anything>)"));
  EXPECT_EQ("1 2 3", Networks());
  EXPECT_EQ("5", Platforms(1));
  EXPECT_EQ(
      "5 Platform UNKNOWN_ELEMENT; 9 networks UNKNOWN_ELEMENT; "
      "12 TXROUTER UNKNOWN_ELEMENT",
      skips.Summary());
}

// One spelling of the id attribute with the ids the model should then hold and the skip report it
// should leave. An accepted id has an empty report, a refused one has an empty network list.
struct IdCase {
  const char* attribute;  // as written inside <network ...>
  const char* networks;
  const char* report;
};

// The whole value must be a number that fits 32 bits. Leading space is allowed, trailing space or
// letters are not, and hexadecimal is refused. A minus sign wraps, so -1 is accepted as
// 4294967295, while 4294967296 is one too large and refused. A missing id is reported just like an
// empty one.
const IdCase kIds[] = {
    {R"(id="7")", "7", ""},
    {R"(id=" 7")", "7", ""},
    {R"(id="0")", "0", ""},
    {R"(id="-1")", "4294967295", ""},
    {R"(id="4294967295")", "4294967295", ""},
    {"", "", "1 network id='' NOT_A_NUMBER"},
    {R"(id="")", "", "1 network id='' NOT_A_NUMBER"},
    {R"(id="7x")", "", "1 network id='7x' NOT_A_NUMBER"},
    {R"(id="7 ")", "", "1 network id='7 ' NOT_A_NUMBER"},
    {R"(id="0x7")", "", "1 network id='0x7' NOT_A_NUMBER"},
    {R"(id="4294967296")", "", "1 network id='4294967296' NOT_A_NUMBER"},
};

TEST_F(TxChainConfigTest, NetworkIdIsReadStrictly) {
  for (const IdCase& c : kIds) {
    SCOPED_TRACE(c.attribute);
    // Without this the ids accepted by earlier cases would still be held and show up in
    // Networks().
    TxChainConfiguration::Get()->Clear();
    LoadRecorder skips;
    // A refused network is a skip, not a failure, so the load succeeds in every case.
    EXPECT_TRUE(Load(std::string("<c><txrouter><network ") + c.attribute +
                     "/></txrouter></c>"));
    EXPECT_EQ(c.networks, Networks());
    EXPECT_EQ(c.report, skips.Summary());
  }
}

// The comparison takes case and spaces into account; any other value in the table, as well as a
// missing attribute, leaves the network unsplit without failing the load.
TEST_F(TxChainConfigTest, SplitOnlyForExactlyTrue) {
  const struct {
    const char* attribute;
    bool split;
  } cases[] = {{R"(split="true")", true},
               {R"(split="True")", false},
               {R"(split="TRUE")", false},
               {R"(split="1")", false},
               {R"(split=" true")", false},
               {R"(split="")", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    TxChainConfiguration::Get()->Clear();
    ASSERT_TRUE(Load(std::string("<c><txrouter><network id=\"1\" ") +
                     c.attribute + "/></txrouter></c>"));
    ASSERT_NE(nullptr, Network(1));
    EXPECT_EQ(c.split, Network(1)->IsSplit());
    EXPECT_EQ(wxString(), Network(1)->GetLabel());
  }
}

// Device numbers sit on the txrouter but are read from the platforms below it. A missing attribute
// keeps the default of 22, 322 or 28, whereas one that is present but has no leading digits gives
// 0. In the third router "12ab" gives 12, and "" and "x" give 0. In the fourth, 99999999999 is
// held at 4294967295 while the two missing attributes keep 322 and 28. No router inherits values
// from the one before it.
TEST_F(TxChainConfigTest, EachRouterGivesItsPlatformsItsDevices) {
  LoadRecorder skips;
  ASSERT_TRUE(Load(R"(<c>
<txrouter><network id="1" label="North"><platform id="1"/></network></txrouter>
<txrouter alarm_p="23" alarm_q="323" nws="29"><network id="2"><platform id="1"/>
  </network></txrouter>
<txrouter alarm_p="12ab" alarm_q="" nws="x"><network id="3"><platform id="1"/>
  </network></txrouter>
<txrouter alarm_p="99999999999"><network id="4"><platform id="1"/></network>
  </txrouter>
</c>)"));
  const struct {
    unsigned long network, alarm_p, alarm_q, nws;
  } expected[] = {{1, 22, 322, 28},
                  {2, 23, 323, 29},
                  {3, 12, 0, 0},
                  {4, 4294967295ul, 322, 28}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.network);
    const kxRadioPlatform* platform = Platform(e.network, 1);
    ASSERT_NE(nullptr, platform);
    EXPECT_EQ(e.alarm_p, platform->GetAlarmDevice(true));
    EXPECT_EQ(e.alarm_q, platform->GetAlarmDevice(false));
    EXPECT_EQ(e.nws, platform->GetNwsDevice());
  }
  EXPECT_EQ(wxString("North"), Network(1)->GetLabel());
  // Lenient numbers are never skips.
  EXPECT_EQ("", skips.Summary());
}

// Ids are compared as numbers, so "02" equals 2 and "005" equals 5. The later element is dropped
// whole, not merged: platform 3 of the second network 5 does not join the first, and platform 2
// keeps slot 1 and the first router's default device 22 instead of 23. The rule holds across
// routers as well as inside one network.
TEST_F(TxChainConfigTest, FirstOfTwoEqualIdsStays) {
  LoadRecorder skips;
  ASSERT_TRUE(Load(R"(<c>
<txrouter>
<network id="5" label="first">
<platform id="2"><mr_selected index="1"/></platform>
<platform id="1"/>
<platform id="2"><mr_selected index="9"/></platform>
<platform id="02"/>
</network>
</txrouter>
<txrouter alarm_p="23">
<network id="5" label="second"><platform id="3"/></network>
<network id="005"/>
</txrouter>
</c>)"));
  EXPECT_EQ("5", Networks());
  EXPECT_EQ(wxString("first"), Network(5)->GetLabel());
  EXPECT_EQ("1 2", Platforms(5));
  EXPECT_EQ(1ul, Platform(5, 2)->GetMainReserveSlot());
  EXPECT_EQ(22ul, Platform(5, 2)->GetAlarmDevice(true));
  EXPECT_EQ(
      "6 platform id='2' DUPLICATE; 7 platform id='02' DUPLICATE; "
      "11 network id='5' DUPLICATE; 12 network id='005' DUPLICATE",
      skips.Summary());
  // The platforms dropped with their elements were destroyed.
  size_t unregistered = 0;
  for (const CSICall& call : GetClient()->GetCalls()) {
    unregistered += call.kind == CSICall::UNREGISTER;
  }
  // Two repeated platforms from the first network 5 and platform 3 from the second make three. A
  // platform unregisters when destroyed even though no handler was ever set on it.
  EXPECT_EQ(3u, unregistered);
}

// The first of two equal ids also wins across loads: network 1 keeps label "a" and its platform,
// and only network 2 is new.
TEST_F(TxChainConfigTest, LoadAddsToWhatIsHeld) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1" label="a"><platform id="1"/>
    </network></txrouter></c>)"));
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1" label="b"/><network id="2"/>
    </txrouter></c>)"));
  EXPECT_EQ("1 2", Networks());
  EXPECT_EQ(wxString("a"), Network(1)->GetLabel());
  EXPECT_EQ("1", Platforms(1));
  // The same file again adds nothing.
  ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  EXPECT_EQ("1 2", Networks());
}

// The second text breaks only at its very end, after a complete network 2. That network must still
// be absent, so the document has to parse as a whole before the model is touched. An empty file
// and a number with no file fail in the same way.
TEST_F(TxChainConfigTest, UnreadableFileIsFalseAndChangesNothing) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1"/></txrouter></c>)"));
  EXPECT_FALSE(Load("<c><txrouter><network id=\"2\"/></txrouter>"));
  EXPECT_FALSE(Load(""));
  EXPECT_FALSE(TxChainConfiguration::Get()->LoadConfiguration(2));
  EXPECT_EQ("1", Networks());
}

// A network directly under the root does not count; networks are taken from inside a txrouter.
// Finding none is still a successful load.
TEST_F(TxChainConfigTest, FileWithoutRoutersLoadsNothing) {
  EXPECT_TRUE(Load("<c/>"));
  EXPECT_TRUE(Load("<c><network id=\"1\"/><txrouter/></c>"));
  EXPECT_EQ("", Networks());
}

// A download copies the file from the share to the local directory and leaves the model empty. It
// does not load, so a LoadConfiguration call must follow. The emptying happens even when the copy
// fails.
TEST_F(TxChainConfigTest, DownloadEmptiesTheModelFirst) {
  TxChainConfiguration* config = TxChainConfiguration::Get();
  dirs_->local.Write(kFileName,
                     R"(<c><txrouter><network id="1"/></txrouter></c>)");
  ASSERT_TRUE(config->LoadConfiguration(1));

  // No master copy: false, empty, and the earlier local copy still loads.
  EXPECT_FALSE(config->DownloadConfiguration(1));
  EXPECT_EQ("", Networks());
  EXPECT_TRUE(config->LoadConfiguration(1));
  EXPECT_EQ("1", Networks());

  dirs_->share.Write(kFileName,
                     R"(<c><txrouter><network id="3"/></txrouter></c>)");
  EXPECT_TRUE(config->DownloadConfiguration(1));
  // Still empty after a successful download, since the new local file has not been read yet.
  EXPECT_EQ("", Networks());
  EXPECT_EQ(dirs_->share.Read(kFileName), dirs_->local.Read(kFileName));
  EXPECT_TRUE(config->LoadConfiguration(1));
  EXPECT_EQ("3", Networks());

  dirs_->share.Write("kxziziziro_chains_1234.xml",
                     R"(<c><txrouter><network id="4"/></txrouter></c>)");
  EXPECT_TRUE(config->DownloadConfiguration(1234));
  EXPECT_TRUE(config->LoadConfiguration(1234));
  // Network 3 from the earlier load is gone because the download of 1234 emptied the model first;
  // loading alone would have given "3 4".
  EXPECT_EQ("4", Networks());
}

TEST_F(TxChainConfigTest, LookupsOfMissingIdsGiveTheEnd) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1"><platform id="1"/></network>
    </txrouter></c>)"));
  TxChainConfiguration* config = TxChainConfiguration::Get();
  EXPECT_TRUE(config->FindRadioNetwork(2) == config->GetRadioNetworksEnd());
  EXPECT_TRUE(config->FindRadioNetwork(1) != config->GetRadioNetworksEnd());
  const kxRadioNetwork* network = Network(1);
  EXPECT_TRUE(network->FindPlatform(2) == network->GetPlatformsEnd());
  EXPECT_TRUE(network->FindPlatform(1) != network->GetPlatformsEnd());
}

// The platforms are listed as 9 then 4 to show that calls follow ascending id, not file order.
// Each slot index equals its platform's id, so the first number of a call tells which platform
// made it.
TEST_F(TxChainConfigTest, NetworkHandsTheHandlerToEveryPlatform) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1">
<platform id="9"><mr_selected index="9"/></platform>
<platform id="4"><mr_selected index="4"/></platform>
</network></txrouter></c>)"));
  kxRadioNetwork* network = Network(1);
  RadioEventRecorder recorder;
  network->SetPlatformHandler("4", &recorder);
  // Neither loading nor giving a handler to the single platform "4" makes a client call.
  EXPECT_TRUE(GetClient()->GetCalls().empty());

  network->SetPlatformsHandler(&recorder);
  std::vector<std::pair<CSICall::Kind, unsigned long>> calls;
  for (const CSICall& call : GetClient()->GetCalls()) {
    calls.push_back({call.kind, call.first});
  }
  // Platform 4 registers and polls before platform 9.
  ASSERT_EQ(12u, calls.size());
  // Twelve calls are six for each platform: indexes 0 to 5 belong to platform 4 and index 6 begins
  // platform 9.
  EXPECT_EQ(4ul, calls[0].second);
  EXPECT_EQ(4ul, calls[5].second);
  EXPECT_EQ(9ul, calls[6].second);

  // Drops the twelve calls above so that the two unregister calls can be counted from index 0.
  GetClient()->ClearCalls();
  network->SetPlatformsHandler(nullptr);
  const std::vector<CSICall>& ended = GetClient()->GetCalls();
  ASSERT_EQ(2u, ended.size());
  EXPECT_EQ(CSICall::UNREGISTER, ended[0].kind);
  EXPECT_EQ(Platform(1, 4), ended[0].handler);
  EXPECT_EQ(Platform(1, 9), ended[1].handler);
  ProcessPendingEvents();
}

// Destruction goes by network id first, then by platform id within it, whatever the file order
// was.
TEST_F(TxChainConfigTest, ClearDestroysNetworksAndPlatformsAscending) {
  ASSERT_TRUE(Load(R"(<c><txrouter>
<network id="2"><platform id="1"/></network>
<network id="1"><platform id="3"/><platform id="2"/></network>
</txrouter></c>)"));
  // Taken before Clear, because afterwards the platforms no longer exist. From then on these
  // pointers are compared and not followed.
  const std::vector<const wxEvtHandler*> order = {
      Platform(1, 2), Platform(1, 3), Platform(2, 1)};
  GetClient()->ClearCalls();
  TxChainConfiguration::Get()->Clear();
  EXPECT_EQ("", Networks());
  std::vector<const wxEvtHandler*> ended;
  for (const CSICall& call : GetClient()->GetCalls()) {
    EXPECT_EQ(CSICall::UNREGISTER, call.kind);
    ended.push_back(call.handler);
  }
  EXPECT_EQ(order, ended);
}

// Loading of one "platform" element.

TEST(RadioPlatformLoad, ReadsEveryPartOfAPlatform) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform id="7">
  <mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_q driver="102"><ecd>14</ecd><countdown>13</countdown>
    <trigger>12</trigger><input>11</input></dcs_q>
  <tx_shelves>
    <q revertive_driver="211" revertive_base="30" command_driver="212"
      command_base="40"/>
    <p revertive_driver="201" revertive_base="10" command_driver="202"
      command_base="20"/>
  </tx_shelves>
  <bcd_co>
    <p revertive_driver="301" q_selected="1" command_driver="302" pref_q="2"
      force_p="3" force_q="4"/>
    <q revertive_driver="311" q_selected="5" command_driver="312" pref_q="6"
      force_p="7" force_q="8"/>
  </bcd_co>
</platform>)");
  EXPECT_EQ("", skips.Summary());
  EXPECT_EQ(7ul, platform->GetId());
  EXPECT_EQ(5ul, platform->GetMainReserveSlot());
  // True selects side p and false side q. Shelf GPIs come from the base: p with revertive base 10
  // and command base 20 gives locals 10 and 20, remotes 11 and 21, forced 12 and 22.
  const struct {
    bool side;
    unsigned long dcs[5];
    unsigned long shelf[8];  // drivers, locals, remotes, forced, by group
    unsigned long bcd[6];    // rev, cmd, pref_q, q_sel, force_p, force_q
  } sides[] = {
      {true,
       {101, 1, 2, 3, 4},
       {201, 202, 10, 20, 11, 21, 12, 22},
       {301, 302, 2, 1, 3, 4}},
      {false,
       {102, 11, 12, 13, 14},
       {211, 212, 30, 40, 31, 41, 32, 42},
       {311, 312, 6, 5, 7, 8}},
  };
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    const kxRadioPlatform::dcs& d = platform->GetDcs(s.side);
    EXPECT_EQ(s.dcs[0], d.driver);
    EXPECT_EQ(s.dcs[1], d.input_slot);
    EXPECT_EQ(s.dcs[2], d.trigger_slot);
    EXPECT_EQ(s.dcs[3], d.countdown_slot);
    EXPECT_EQ(s.dcs[4], d.ecd_slot);
    const kxRadioPlatform::txshelf& t = platform->GetTxShelf(s.side);
    // Group 0 is revertive and group 1 is command. The expected values are stored in pairs, so
    // remote_gpi for group 1 is at index 4 + 1, which holds 21 on side p.
    for (int g = 0; g < 2; ++g) {
      EXPECT_EQ(s.shelf[0 + g], t.driver[g]);
      EXPECT_EQ(s.shelf[2 + g], t.local_gpi[g]);
      EXPECT_EQ(s.shelf[4 + g], t.remote_gpi[g]);
      EXPECT_EQ(s.shelf[6 + g], t.forced_gpi[g]);
    }
    const kxRadioPlatform::bcd_co& b = platform->GetBCD(s.side);
    EXPECT_EQ(s.bcd[0], b.revertive_driver);
    EXPECT_EQ(s.bcd[1], b.command_driver);
    EXPECT_EQ(s.bcd[2], b.prefer_q_gpi);
    EXPECT_EQ(s.bcd[3], b.q_selected_gpi);
    EXPECT_EQ(s.bcd[4], b.force_p_gpi);
    EXPECT_EQ(s.bcd[5], b.force_q_gpi);
  }
}

// Pairs one platform text with a function that picks the field to check, so that fields of
// different structures can share a table.
struct LenientCase {
  const char* xml;
  unsigned long (*read)(const kxRadioPlatform&);
  unsigned long expected;
};

unsigned long IdOf(const kxRadioPlatform& p) { return p.GetId(); }
unsigned long MrSlotOf(const kxRadioPlatform& p) {
  return p.GetMainReserveSlot();
}
unsigned long InputSlotOf(const kxRadioPlatform& p) {
  return p.GetDcs(true).input_slot;
}
unsigned long DcsDriverOf(const kxRadioPlatform& p) {
  return p.GetDcs(true).driver;
}
// Uses the remote GPI, which is the base plus one, so that the too large base in the table shows
// both limits: 99999999999 is held at 4294967295 and adding one wraps to 0.
unsigned long RemoteGpiOf(const kxRadioPlatform& p) {
  return p.GetTxShelf(true).remote_gpi[0];
}
unsigned long RouterQOf(const kxRadioPlatform& p) {
  return p.GetMonRouter(false);
}

// Inside a platform a number is read up to the first character that does not fit, and nothing
// readable means 0. So "12ab" gives 12 and " 5x" gives 5, where a network id of "7x" is refused.
// Even a platform without an id is loaded, as 0. Element text may be plain or CDATA.
const LenientCase kLenient[] = {
    {R"(<platform/>)", IdOf, 0},
    {R"(<platform id="12ab"/>)", IdOf, 12},
    {R"(<platform id="x"/>)", IdOf, 0},
    {R"(<platform id=""/>)", IdOf, 0},
    {R"(<platform id="-1"/>)", IdOf, 4294967295ul},
    {R"(<platform><mr_selected index=" 5x"/></platform>)", MrSlotOf, 5},
    {R"(<platform><mr_selected/></platform>)", MrSlotOf, 0},
    {R"(<platform><dcs_p><input>7</input></dcs_p></platform>)", InputSlotOf, 7},
    {R"(<platform><dcs_p><input> 7 </input></dcs_p></platform>)", InputSlotOf,
     7},
    {R"(<platform><dcs_p><input></input></dcs_p></platform>)", InputSlotOf, 0},
    {R"(<platform><dcs_p><input>seven</input></dcs_p></platform>)", InputSlotOf,
     0},
    {R"(<platform><dcs_p><input><![CDATA[8]]></input></dcs_p></platform>)",
     InputSlotOf, 8},
    {R"(<platform><dcs_p driver="abc"/></platform>)", DcsDriverOf, 0},
    {R"(<platform><tx_shelves><p revertive_base="99999999999"/></tx_shelves>
      </platform>)",
     RemoteGpiOf, 0},
    {R"(<platform><monitoring><router p="1" q="2z"/></monitoring></platform>)",
     RouterQOf, 2},
};

TEST(RadioPlatformLoad, NumbersAreLenientAndNeverSkipped) {
  LoadRecorder skips;
  for (const LenientCase& c : kLenient) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(c.expected, c.read(*MakePlatform(c.xml)));
  }
  EXPECT_EQ("", skips.Summary());
}

// The three GPIs are base, base + 1 and base + 2 in 32-bit arithmetic. A base of 4294967294 gives
// 4294967294, 4294967295 and then 0. A null base leaves the attribute out, which counts as 0 and
// still yields 0, 1, 2.
TEST(RadioPlatformLoad, ShelfGpisFollowTheBaseAndWrap) {
  const struct {
    const char* base;
    unsigned long local, remote, forced;
  } cases[] = {{"100", 100, 101, 102},
               {nullptr, 0, 1, 2},
               {"4294967295", 4294967295ul, 0, 1},
               {"4294967294", 4294967294ul, 4294967295ul, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base ? c.base : "none");
    // The flag serves as the group index too: false is 0, revertive, and true is 1, command.
    for (bool command : {false, true}) {
      const char* attribute = command ? "command_base" : "revertive_base";
      const std::string base =
          c.base ? std::string(" ") + attribute + "=\"" + c.base + "\"" : "";
      auto platform = MakePlatform("<platform><tx_shelves><q" + base +
                                   "/></tx_shelves></platform>");
      const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(false);
      EXPECT_EQ(c.local, shelf.local_gpi[command]);
      EXPECT_EQ(c.remote, shelf.remote_gpi[command]);
      EXPECT_EQ(c.forced, shelf.forced_gpi[command]);
      // The other group has no base in this text, so its local GPI must stay 0; a base applied to
      // both groups would fail here.
      EXPECT_EQ(0ul, shelf.local_gpi[!command]);
    }
  }
}

// A repeated element overwrites, but attributes and child elements differ. Attributes are all
// taken again, so one that is missing the second time falls back to 0 or empty. Child elements
// change only what they name: the second dcs_p clears the driver and sets ecd to 9 but keeps slots
// 1, 2 and 3.
TEST(RadioPlatformLoad, LaterElementsApplyAgain) {
  auto platform = MakePlatform(R"(<platform id="1">
  <mr_selected index="3"/>
  <mr_selected index="4"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_p><ecd>9</ecd></dcs_p>
  <tx_shelves><p revertive_driver="201" revertive_base="10" command_driver="202"
    command_base="20"/></tx_shelves>
  <tx_shelves><p revertive_driver="203" revertive_base="50"/></tx_shelves>
  <bcd_co><q revertive_driver="311" q_selected="5" command_driver="312"
    pref_q="6"/></bcd_co>
  <bcd_co><q command_driver="313" force_q="8"/></bcd_co>
  <monitoring><router p="1" q="2" driver="a"/></monitoring>
  <monitoring><router p="3"/></monitoring>
</platform>)");
  EXPECT_EQ(4ul, platform->GetMainReserveSlot());
  const kxRadioPlatform::dcs& dcs = platform->GetDcs(true);
  EXPECT_EQ(0ul, dcs.driver);
  EXPECT_EQ(1ul, dcs.input_slot);
  EXPECT_EQ(2ul, dcs.trigger_slot);
  EXPECT_EQ(3ul, dcs.countdown_slot);
  EXPECT_EQ(9ul, dcs.ecd_slot);
  const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(true);
  EXPECT_EQ(203ul, shelf.driver[0]);
  // Second base 50 plus 2.
  EXPECT_EQ(52ul, shelf.forced_gpi[0]);
  EXPECT_EQ(0ul, shelf.driver[1]);
  EXPECT_EQ(0ul, shelf.local_gpi[1]);
  // The second p has no command_base, so the command group is worked out again from 0 and forced
  // becomes 0 + 2 instead of the earlier 22.
  EXPECT_EQ(2ul, shelf.forced_gpi[1]);
  const kxRadioPlatform::bcd_co& bcd = platform->GetBCD(false);
  EXPECT_EQ(0ul, bcd.revertive_driver);
  EXPECT_EQ(0ul, bcd.q_selected_gpi);
  EXPECT_EQ(313ul, bcd.command_driver);
  EXPECT_EQ(0ul, bcd.prefer_q_gpi);
  EXPECT_EQ(8ul, bcd.force_q_gpi);
  EXPECT_EQ(0ul, platform->GetBCD(true).command_driver);
  EXPECT_EQ(3ul, platform->GetMonRouter(true));
  EXPECT_EQ(0ul, platform->GetMonRouter(false));
  EXPECT_EQ(wxString(), platform->GetMonRouterDriver());
}

// Under monitoring, dist takes pre and post, and check takes main and alternate, while the pre and
// post elements take p and q. True selects the first name of each pair. Using the other pair is
// reported and leaves the values at 0.
TEST(RadioPlatformLoad, DistAndCheckHaveTheirOwnAttributeNames) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform><monitoring>
<dist pre="5" post="6" driver="d"/>
<check main="7" alternate="8" driver="c"/>
<pre p="1" q="2"/>
<post pre="3" post="4"/>
</monitoring></platform>)");
  EXPECT_EQ(5ul, platform->GetMonDist(true));
  EXPECT_EQ(6ul, platform->GetMonDist(false));
  EXPECT_EQ(7ul, platform->GetMonCheck(true));
  EXPECT_EQ(8ul, platform->GetMonCheck(false));
  EXPECT_EQ(1ul, platform->GetMonPre(true));
  EXPECT_EQ(0ul, platform->GetMonPost(true));
  EXPECT_EQ(wxString("d"), platform->GetMonDistDriver());
  EXPECT_EQ(wxString("c"), platform->GetMonCheckDriver());
  EXPECT_EQ(
      "5 post pre='3' UNKNOWN_ATTRIBUTE; "
      "5 post post='4' UNKNOWN_ATTRIBUTE",
      skips.Summary());

  // Empties the recorder so that the second report holds only the second platform's entries.
  skips.skips.clear();
  platform = MakePlatform(R"(<platform><monitoring>
<dist p="5" q="6"/>
<check p="7" q="8"/>
</monitoring></platform>)");
  EXPECT_EQ(0ul, platform->GetMonDist(true));
  EXPECT_EQ(0ul, platform->GetMonDist(false));
  EXPECT_EQ(0ul, platform->GetMonCheck(true));
  EXPECT_EQ(0ul, platform->GetMonCheck(false));
  EXPECT_EQ(
      "2 dist p='5' UNKNOWN_ATTRIBUTE; 2 dist q='6' UNKNOWN_ATTRIBUTE; "
      "3 check p='7' UNKNOWN_ATTRIBUTE; 3 check q='8' UNKNOWN_ATTRIBUTE",
      skips.Summary());
}

// Unlike network, no name inside a platform matches in another case. An unknown attribute is
// reported and the rest of its element still loads, while an unknown element is passed over with
// its content: the input inside DCS_P has no entry of its own.
TEST(RadioPlatformLoad, NamesInAPlatformAreExactAndOthersReported) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform id="1" ID="2">
<DCS_P driver="101"><input>1</input></DCS_P>
<dcs_q driver="102" Driver="9">
<Input>1</Input>
<trigger slot="3">2<extra/></trigger>
</dcs_q>
<tx_shelves>
<P revertive_driver="201"/>
<q revertive_driver="211" revertive_Base="30"/>
</tx_shelves>
<bcd_co side="p">
<p revertive_driver="301" Q_selected="1"/>
<r/>
</bcd_co>
<monitoring>
<Router p="1"/>
<coder p="2" driver="x">text</coder>
</monitoring>
<mr_selected index="5" slot="6"/>
</platform>)");
  EXPECT_EQ(0ul, platform->GetDcs(true).driver);
  EXPECT_EQ(102ul, platform->GetDcs(false).driver);
  EXPECT_EQ(0ul, platform->GetDcs(false).input_slot);
  // The text is read although an unknown child element follows it; that child is merely reported.
  EXPECT_EQ(2ul, platform->GetDcs(false).trigger_slot);
  EXPECT_EQ(0ul, platform->GetTxShelf(true).driver[0]);
  EXPECT_EQ(211ul, platform->GetTxShelf(false).driver[0]);
  EXPECT_EQ(0ul, platform->GetTxShelf(false).local_gpi[0]);
  EXPECT_EQ(301ul, platform->GetBCD(true).revertive_driver);
  EXPECT_EQ(0ul, platform->GetBCD(true).q_selected_gpi);
  EXPECT_EQ(0ul, platform->GetMonRouter(true));
  EXPECT_EQ(2ul, platform->GetMonCoder(true));
  EXPECT_EQ(5ul, platform->GetMainReserveSlot());
  EXPECT_EQ(
      "1 platform ID='2' UNKNOWN_ATTRIBUTE; "
      "2 DCS_P UNKNOWN_ELEMENT; "
      "3 dcs_q Driver='9' UNKNOWN_ATTRIBUTE; "
      "4 Input UNKNOWN_ELEMENT; "
      "5 trigger slot='3' UNKNOWN_ATTRIBUTE; "
      "5 extra UNKNOWN_ELEMENT; "
      "8 P UNKNOWN_ELEMENT; "
      "9 q revertive_Base='30' UNKNOWN_ATTRIBUTE; "
      "11 bcd_co side='p' UNKNOWN_ATTRIBUTE; "
      "12 p Q_selected='1' UNKNOWN_ATTRIBUTE; "
      "13 r UNKNOWN_ELEMENT; "
      "16 Router UNKNOWN_ELEMENT; "
      "19 mr_selected slot='6' UNKNOWN_ATTRIBUTE",
      skips.Summary());
}

// The root element may have any name, but its attributes are still reported. The misspelled
// alarm_P does not reach the device number, which stays at its default of 22 and not 5.
TEST_F(TxChainConfigTest, UnknownAttributesAboveThePlatformAreReported) {
  LoadRecorder skips;
  ASSERT_TRUE(Load(R"(<c version="2">
<txrouter alarm_P="5" nws="28">
<network id="1" Label="x" split="true" kind="fm">
<platform id="1"/>
</network>
</txrouter>
</c>)"));
  EXPECT_TRUE(Network(1)->IsSplit());
  EXPECT_EQ(22ul, Platform(1, 1)->GetAlarmDevice(true));
  EXPECT_EQ(
      "1 c version='2' UNKNOWN_ATTRIBUTE; "
      "2 txrouter alarm_P='5' UNKNOWN_ATTRIBUTE; "
      "3 network Label='x' UNKNOWN_ATTRIBUTE; "
      "3 network kind='fm' UNKNOWN_ATTRIBUTE",
      skips.Summary());
}

// Checks the single-value getters against the same element: PreferB returns pref_q, ForceA force_p
// and ForceB force_q. The q side has no element and must stay 0.
TEST(RadioPlatformLoad, BcdElementPFillsSideP) {
  auto platform = MakePlatform(R"(<platform><bcd_co>
<p revertive_driver="301" q_selected="1" command_driver="302" pref_q="2"
  force_p="3" force_q="4"/>
</bcd_co></platform>)");
  EXPECT_EQ(301ul, platform->GetBCD(true).revertive_driver);
  EXPECT_EQ(0ul, platform->GetBCD(false).revertive_driver);
  EXPECT_EQ(302ul, platform->GetBCDCommandDevice(true));
  EXPECT_EQ(2ul, platform->GetBCDSlotPreferB(true));
  EXPECT_EQ(3ul, platform->GetBCDSlotForceA(true));
  EXPECT_EQ(4ul, platform->GetBCDSlotForceB(true));
  EXPECT_EQ(0ul, platform->GetBCDCommandDevice(false));
}

}  // namespace
