/*
 * Checks how numbered chains files become the networks and platforms held by the one
 * TxChainConfiguration that Get() returns. Load writes XML into the local directory and reads it
 * as configuration 1, and the static helpers then turn the model into short strings or pointers to
 * compare. A LoadRecorder made before a load collects what that load skipped. Loading adds to the
 * model and does not replace it, so tests that load in a loop call Clear first. Other tests read
 * the client's recorded calls to see which platforms registered or were destroyed, and in what
 * order.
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

// The file of configuration 1: the number is padded to three digits, so 1 gives 001, while 1234
// keeps all its digits.
const char kFileName[] = "kxziziziro_chains_001.xml";

// Gives each test fresh configuration directories and resets the library state after it, since the
// configuration object is shared by all the tests.
class TxChainConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { dirs_.reset(new ConfigDirs); }
  void TearDown() override {
    // The library state is reset while the directories still exist; they go last.
    LibraryState::Reset();
    dirs_.reset();
  }

  // Overwrites the same file at each call but leaves the model alone, so a second Load in a test
  // adds to the result of the first. The result is that of LoadConfiguration, which is true even
  // when elements were skipped.
  bool Load(const std::string& xml) {
    dirs_->local.Write(kFileName, xml);
    return TxChainConfiguration::Get()->LoadConfiguration(1);
  }

  // The network ids, ascending, as "1 2 3".
  static std::string Networks() {
    // Stays empty for an empty model, as the separator goes in only before a second and later id.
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
    // The pointer is borrowed from the configuration and ends with its next Clear.
    auto it = TxChainConfiguration::Get()->FindRadioNetwork(id);
    return it == TxChainConfiguration::Get()->GetRadioNetworksEnd()
               ? nullptr
               : it->second;
  }

  // The platform ids of a network, ascending; "none" without the network.
  static std::string Platforms(unsigned long network) {
    // "none" keeps a missing network apart from a network without platforms, which gives an empty
    // string.
    const kxRadioNetwork* n = Network(network);
    if (!n) return "none";
    std::string ids;
    for (auto it = n->GetPlatformsBegin(); it != n->GetPlatformsEnd(); ++it) {
      if (!ids.empty()) ids += " ";
      ids += std::to_string(it->first);
    }
    return ids;
  }

  // Null both when the network is missing and when the network lacks the platform.
  static const kxRadioPlatform* Platform(unsigned long network,
                                         unsigned long id) {
    const kxRadioNetwork* n = Network(network);
    if (!n) return nullptr;
    auto it = n->FindPlatform(id);
    return it == n->GetPlatformsEnd() ? nullptr : it->second;
  }

  LibraryState state_;
  std::unique_ptr<ConfigDirs> dirs_;
};

TEST_F(TxChainConfigTest, ElementNamesAreExactExceptNetwork) {
  LoadRecorder skips;
  // The number that starts each report counts the XML's lines with the root as 1, so the raw
  // strings must begin with the root element. Here "Platform" stands on 5, "networks" on 9 and
  // "TXROUTER" on 12.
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
  // Network 9 sits inside the skipped TXROUTER: it is neither loaded nor reported by itself, as a
  // skipped element takes its content along.
  EXPECT_EQ("1 2 3", Networks());
  EXPECT_EQ("5", Platforms(1));
  EXPECT_EQ(
      "5 Platform UNKNOWN_ELEMENT; 9 networks UNKNOWN_ELEMENT; "
      "12 TXROUTER UNKNOWN_ELEMENT",
      skips.Summary());
}

// One network element with the given attribute. Empty networks mean that the id was refused, and
// report then holds the single skip.
struct IdCase {
  const char* attribute;  // as written inside <network ...>
  const char* networks;
  const char* report;
};

// A leading blank and a minus sign are accepted, and -1 wraps to 4294967295. Anything after the
// digits, even a blank, refuses the id, as do a hex prefix and 4294967296, which is one past the
// largest id. A missing attribute is reported just like an empty one.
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
    // Without this, the network of an earlier case would still be listed when the next id is
    // refused.
    TxChainConfiguration::Get()->Clear();
    LoadRecorder skips;
    // A refused network is only a skip: the load as a whole still succeeds.
    EXPECT_TRUE(Load(std::string("<c><txrouter><network ") + c.attribute +
                     "/></txrouter></c>"));
    EXPECT_EQ(c.networks, Networks());
    EXPECT_EQ(c.report, skips.Summary());
  }
}

TEST_F(TxChainConfigTest, SplitOnlyForExactlyTrue) {
  // Case, blanks and other spellings of truth all count as false, and so does a missing attribute.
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
    // None of the cases has a label, and a missing one reads as the empty string.
    EXPECT_EQ(wxString(), Network(1)->GetLabel());
  }
}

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
  // A missing attribute gives the default, 22, 322 or 28, but one that is present and unreadable
  // gives 0, as alarm_q="" and nws="x" do for network 3. "12ab" gives its leading 12, and
  // 99999999999 is held at 4294967295.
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

TEST_F(TxChainConfigTest, FirstOfTwoEqualIdsStays) {
  LoadRecorder skips;
  // Ids are compared as numbers, so "02" collides with 2 and "005" with 5. The second router shows
  // that a network id must be unique across the whole file and not just within its router.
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
  // Slot 1 and device 22 both come from the first elements: the later ones, with index 9 and
  // alarm_p 23, changed nothing.
  EXPECT_EQ(1ul, Platform(5, 2)->GetMainReserveSlot());
  EXPECT_EQ(22ul, Platform(5, 2)->GetAlarmDevice(true));
  EXPECT_EQ(
      "6 platform id='2' DUPLICATE; 7 platform id='02' DUPLICATE; "
      "11 network id='5' DUPLICATE; 12 network id='005' DUPLICATE",
      skips.Summary());
  // The platforms dropped with their elements were destroyed.
  size_t unregistered = 0;
  // A platform unregisters once when it is destroyed, so counting UNREGISTER calls counts
  // destroyed platforms.
  for (const CSICall& call : GetClient()->GetCalls()) {
    unregistered += call.kind == CSICall::UNREGISTER;
  }
  // The second platform 2, the platform "02", and platform 3, which went with the second network
  // 5.
  EXPECT_EQ(3u, unregistered);
}

TEST_F(TxChainConfigTest, LoadAddsToWhatIsHeld) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1" label="a"><platform id="1"/>
    </network></txrouter></c>)"));
  // Network 1 is already held, so its new label and its lack of platforms are ignored, while
  // network 2 is added.
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1" label="b"/><network id="2"/>
    </txrouter></c>)"));
  EXPECT_EQ("1 2", Networks());
  EXPECT_EQ(wxString("a"), Network(1)->GetLabel());
  EXPECT_EQ("1", Platforms(1));
  // The same file again adds nothing.
  ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  EXPECT_EQ("1 2", Networks());
}

TEST_F(TxChainConfigTest, UnreadableFileIsFalseAndChangesNothing) {
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1"/></txrouter></c>)"));
  // The root is never closed. Network 2 is complete before the error, yet it must not reach the
  // model.
  EXPECT_FALSE(Load("<c><txrouter><network id=\"2\"/></txrouter>"));
  EXPECT_FALSE(Load(""));
  // No file was written for configuration 2.
  EXPECT_FALSE(TxChainConfiguration::Get()->LoadConfiguration(2));
  EXPECT_EQ("1", Networks());
}

TEST_F(TxChainConfigTest, FileWithoutRoutersLoadsNothing) {
  EXPECT_TRUE(Load("<c/>"));
  // A network counts only inside a txrouter, not directly under the root.
  EXPECT_TRUE(Load("<c><network id=\"1\"/><txrouter/></c>"));
  EXPECT_EQ("", Networks());
}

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
  EXPECT_EQ("", Networks());
  // The local copy is the shared file unchanged, and it has replaced the earlier local one.
  EXPECT_EQ(dirs_->share.Read(kFileName), dirs_->local.Read(kFileName));
  EXPECT_TRUE(config->LoadConfiguration(1));
  EXPECT_EQ("3", Networks());

  dirs_->share.Write("kxziziziro_chains_1234.xml",
                     R"(<c><txrouter><network id="4"/></txrouter></c>)");
  EXPECT_TRUE(config->DownloadConfiguration(1234));
  EXPECT_TRUE(config->LoadConfiguration(1234));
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

TEST_F(TxChainConfigTest, NetworkHandsTheHandlerToEveryPlatform) {
  // Each platform's main/reserve slot equals its id, so the first slot of a recorded call tells
  // which platform made it. The file lists 9 before 4 to show that the order comes from the ids.
  ASSERT_TRUE(Load(R"(<c><txrouter><network id="1">
<platform id="9"><mr_selected index="9"/></platform>
<platform id="4"><mr_selected index="4"/></platform>
</network></txrouter></c>)"));
  kxRadioNetwork* network = Network(1);
  RadioEventRecorder recorder;
  network->SetPlatformHandler("4", &recorder);
  EXPECT_TRUE(GetClient()->GetCalls().empty());

  network->SetPlatformsHandler(&recorder);
  std::vector<std::pair<CSICall::Kind, unsigned long>> calls;
  for (const CSICall& call : GetClient()->GetCalls()) {
    calls.push_back({call.kind, call.first});
  }
  // Platform 4 registers and polls before platform 9.
  ASSERT_EQ(12u, calls.size());
  EXPECT_EQ(4ul, calls[0].second);
  EXPECT_EQ(4ul, calls[5].second);
  EXPECT_EQ(9ul, calls[6].second);

  GetClient()->ClearCalls();
  network->SetPlatformsHandler(nullptr);
  const std::vector<CSICall>& ended = GetClient()->GetCalls();
  // A null handler costs one UNREGISTER per platform, again in ascending order.
  ASSERT_EQ(2u, ended.size());
  EXPECT_EQ(CSICall::UNREGISTER, ended[0].kind);
  EXPECT_EQ(Platform(1, 4), ended[0].handler);
  EXPECT_EQ(Platform(1, 9), ended[1].handler);
  // Runs what the poll answers queued while the recorder and the platforms still exist.
  ProcessPendingEvents();
}

TEST_F(TxChainConfigTest, ClearDestroysNetworksAndPlatformsAscending) {
  ASSERT_TRUE(Load(R"(<c><txrouter>
<network id="2"><platform id="1"/></network>
<network id="1"><platform id="3"/><platform id="2"/></network>
</txrouter></c>)"));
  // The addresses are taken before Clear and only compared after it, when the platforms are gone.
  // The file lists both networks and platforms in descending order, so an ascending result cannot
  // come from the file.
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

TEST_F(TxChainConfigTest, UnknownAttributesAboveThePlatformAreReported) {
  LoadRecorder skips;
  // An unknown attribute is reported but does not cost the element the rest: network 1 still loads
  // with its split flag. Names are case-sensitive, so alarm_P leaves the default device 22 in
  // place.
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

}  // namespace
