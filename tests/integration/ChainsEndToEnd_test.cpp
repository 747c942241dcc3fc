#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "LibraryState.h"
#include "LoadRecorder.h"
#include "RadioTestSupport.h"
#include "TestFiles.h"
#include "common/ConfigServer.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// Holds what the chains tests share: fresh directories, the recorder and lookups into the
// singleton configuration. Side arguments and results are booleans throughout, true for P and
// false for Q.
class TxChainEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { dirs_.reset(new ConfigDirs); }
  void TearDown() override {
    // The events still queued are run here while the recorder, a member, is still alive to receive
    // them. The directories go last.
    LibraryState::Reset();
    ProcessPendingEvents();
    dirs_.reset();
  }

  // Null when the configuration holds no network with this id. The pointer belongs to the
  // configuration, so a Clear or a new load ends its use.
  static kxRadioNetwork* Network(unsigned long id) {
    auto it = TxChainConfiguration::Get()->FindRadioNetwork(id);
    return it == TxChainConfiguration::Get()->GetRadioNetworksEnd()
               ? nullptr
               : it->second;
  }

  // Null when either the network or the platform is missing, so a test can assert on the result
  // before using it.
  static kxRadioPlatform* Platform(unsigned long network, unsigned long id) {
    const kxRadioNetwork* n = Network(network);
    if (!n) return nullptr;
    auto it = n->FindPlatform(id);
    return it == n->GetPlatformsEnd() ? nullptr : it->second;
  }

  // Joins the platform ids with single spaces in the order of the container, as in "1 5". The
  // network must be loaded, since its pointer is used without a test for null.
  static std::string PlatformIds(unsigned long network) {
    std::string ids;
    const kxRadioNetwork* n = Network(network);
    for (auto it = n->GetPlatformsBegin(); it != n->GetPlatformsEnd(); ++it) {
      if (!ids.empty()) ids += " ";
      ids += std::to_string(it->first);
    }
    return ids;
  }

  // Reaches only the networks loaded at the time of the call, so it has to follow
  // LoadConfiguration.
  void WatchAll() {
    const TxChainConfiguration* config = TxChainConfiguration::Get();
    for (auto it = config->GetRadioNetworksBegin();
         it != config->GetRadioNetworksEnd(); ++it) {
      it->second->SetPlatformsHandler(&recorder);
    }
  }

  // Takes the one event the last change should have posted.
  void ExpectPosted(wxEventType type, const kxRadioPlatform* platform) {
    ProcessPendingEvents();
    // Exactly one event may have arrived since the recorder was last emptied; a change that posts
    // twice, or to a second platform as well, fails here. Callers therefore start with an empty
    // recorder.
    ASSERT_EQ(1u, recorder.received.size());
    EXPECT_EQ(type, recorder.received[0].type);
    EXPECT_EQ(0, recorder.received[0].id);
    EXPECT_EQ(platform, recorder.received[0].client_data);
    recorder.received.clear();
  }

  LibraryState state_;
  std::unique_ptr<ConfigDirs> dirs_;
  RadioEventRecorder recorder;
};

// Platform 1 has a shelf and a change-over on side P, platform 2 only the change-over. The numbers
// return in the tests: within a DCS driver, slot 1 is the input and slot 3 the countdown, so
// SetInfo(104, 3, 30) sets the Q countdown of platform 2. Alarm devices 40 and 41 serve sides P
// and Q, and a platform's mr_selected index is its slot there.
const char kChains[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<chains>
<txrouter alarm_p="40" alarm_q="41">
<network id="7" label="Seven">
<platform id="1">
  <mr_selected index="1"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_q driver="102"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_q>
  <tx_shelves><p revertive_driver="201" revertive_base="1"/></tx_shelves>
  <bcd_co><p revertive_driver="301" q_selected="1"/></bcd_co>
</platform>
<platform id="2">
  <mr_selected index="2"/>
  <dcs_p driver="103"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_q driver="104"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_q>
  <bcd_co><p revertive_driver="303" q_selected="1"/></bcd_co>
</platform>
</network>
</txrouter>
</chains>
)";

TEST_F(TxChainEndToEndTest, FromTheChainsFileToPostedEventsAndQueries) {
  // Written to the share only, so the load can succeed only through the download before it. The 3
  // passed to both calls picks the file ending in 003.
  dirs_->share.Write("kxziziziro_chains_003.xml", kChains);
  TxChainConfiguration* config = TxChainConfiguration::Get();
  ASSERT_TRUE(config->DownloadConfiguration(3));
  ASSERT_TRUE(config->LoadConfiguration(3));
  kxRadioPlatform* shelf = Platform(7, 1);  // shelf P and BCD P
  kxRadioPlatform* bcd = Platform(7, 2);    // BCD P only
  ASSERT_NE(nullptr, shelf);
  ASSERT_NE(nullptr, bcd);

  WatchAll();
  ProcessPendingEvents();
  // The poll answers: four alarm reads, eight DCS slots, then the shelf's
  // three status GPIs and the change-over's one.
  EXPECT_EQ(
      "ALARM ALARM ALARM ALARM DCS DCS DCS DCS DCS DCS DCS DCS "
      "TXS TXS TXS TXS "
      "ALARM ALARM ALARM ALARM DCS DCS DCS DCS DCS DCS DCS DCS TXS",
      recorder.Types());
  // The first platform accounts for 4 + 8 + 4 = 16 events, indexes 0 to 15; the 13 after them
  // belong to the second.
  for (size_t n = 0; n < recorder.received.size(); ++n) {
    EXPECT_EQ(n < 16 ? shelf : bcd, recorder.received[n].client_data);
  }
  recorder.received.clear();

  // Shelf P has not reported local, so the shelf platform is on side Q; the
  // other follows its change-over, which reports side P.
  EXPECT_FALSE(shelf->GetOnlineSide());
  EXPECT_TRUE(bcd->GetOnlineSide());

  // Driver 102 is the Q side of platform 1, which is online now, so its input of 5 is also the
  // online input.
  GetClient()->SetInfo(102, 1, 5);
  ExpectPosted(wxEVT_RP_DCS, shelf);
  EXPECT_EQ(5ul, shelf->GetOnlineDCSInput());

  // GPI 1 of driver 201 is the shelf's revertive_base and reports P local, which moves the
  // platform to side P. The online input is then read from driver 101, which has reported nothing,
  // so it falls from 5 to 0.
  GetClient()->SetGpi(201, 1, true);
  ExpectPosted(wxEVT_RP_TXS, shelf);
  EXPECT_TRUE(shelf->GetOnlineSide());
  EXPECT_TRUE(shelf->IsTxShelfLocal(true, false));
  EXPECT_EQ(0ul, shelf->GetOnlineDCSInput());

  // A change-over to Q does not move a platform whose shelf P reports.
  GetClient()->SetGpi(301, 1, true);
  ExpectPosted(wxEVT_RP_TXS, shelf);
  EXPECT_TRUE(shelf->IsBCDSelectedToQ(true));
  EXPECT_TRUE(shelf->GetOnlineSide());

  // Platform 2 has no shelf, so here the change-over alone decides: its GPI going on means Q, and
  // the values of driver 104 become the online ones.
  GetClient()->SetGpi(303, 1, true);
  ExpectPosted(wxEVT_RP_TXS, bcd);
  EXPECT_FALSE(bcd->GetOnlineSide());
  GetClient()->SetInfo(104, 1, 9);
  ExpectPosted(wxEVT_RP_DCS, bcd);
  GetClient()->SetInfo(104, 3, 30);
  ExpectPosted(wxEVT_RP_DCS, bcd);
  EXPECT_EQ(9ul, bcd->GetOnlineDCSInput());
  EXPECT_EQ(30ul, bcd->GetOnlineDCSCountdown());

  // The Q alarm slot of platform 2 reaches platform 2 only.
  GetClient()->SetInfo(41, 2, 1);
  ExpectPosted(wxEVT_RP_ALARM, bcd);
  EXPECT_FALSE(bcd->IsOnlineMainOnline());
  EXPECT_TRUE(shelf->IsMainOnline(false));

  // Unwatched, the platforms hear nothing more and keep what they knew.
  Network(7)->SetPlatformsHandler(nullptr);
  // Both changes would show if they were heard: the input would go from 9 to 10, and the
  // change-over would return the platform to P.
  GetClient()->SetInfo(104, 1, 10);
  GetClient()->SetGpi(303, 1, false);
  ProcessPendingEvents();
  EXPECT_TRUE(recorder.received.empty());
  EXPECT_EQ(9ul, bcd->GetOnlineDCSInput());
  EXPECT_FALSE(bcd->GetOnlineSide());
}

TEST_F(TxChainEndToEndTest, ClearingEndsTheMonitoringAtOnce) {
  dirs_->local.Write("kxziziziro_chains_001.xml", kChains);
  ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  WatchAll();
  ProcessPendingEvents();
  recorder.received.clear();
  // Queued in the client for platforms that are gone before delivery.
  GetClient()->SetInfo(101, 1, 3);
  GetClient()->SetGpi(303, 1, true);
  TxChainConfiguration::Get()->Clear();
  ProcessPendingEvents();
  GetClient()->SetInfo(101, 1, 4);
  ProcessPendingEvents();
  EXPECT_TRUE(recorder.received.empty());
}

// Network ids of the switching sample, which the chains sample watches.
std::set<unsigned long> SwitchingNetworks() {
  // Reads the XML directly instead of through the library's loader, which keeps the comparison
  // independent of it. A file that does not load gives an empty set, and the caller's check then
  // fails for its networks. A network whose id is absent or not a number is left out.
  std::set<unsigned long> ids;
  wxXmlDocument document;
  if (!document.Load(SourcePath("examples/share/kxziziziro_001.xml"))) {
    return ids;
  }
  for (wxXmlNode* section = document.GetRoot()->GetChildren(); section;
       section = section->GetNext()) {
    if (section->GetName().CmpNoCase("networks") != 0) continue;
    for (wxXmlNode* n = section->GetChildren(); n; n = n->GetNext()) {
      unsigned long id = 0;
      if (n->GetName().CmpNoCase("network") == 0 &&
          n->GetAttribute("id").ToULong(&id)) {
        ids.insert(id);
      }
    }
  }
  return ids;
}

// Adds loading of the shipped sample, with the source tree's share in place of the fixture's own.
class SampleChainsTest : public TxChainEndToEndTest {
 protected:
  void LoadSample() {
    // Has to precede the download, which fetches from the share directory set at that time.
    ConfigServer::SetShareDirectory(SourcePath("examples/share"));
    ASSERT_TRUE(TxChainConfiguration::Get()->DownloadConfiguration(1));
    ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  }
};

TEST_F(SampleChainsTest, SampleLoadsWithoutSkips) {
  // Created before the load so that it hears the skips reported during it.
  LoadRecorder skips;
  LoadSample();
  EXPECT_EQ("", skips.Summary());

  const std::set<unsigned long> switching = SwitchingNetworks();
  const TxChainConfiguration* config = TxChainConfiguration::Get();
  std::set<unsigned long> chains;
  for (auto it = config->GetRadioNetworksBegin();
       it != config->GetRadioNetworksEnd(); ++it) {
    chains.insert(it->first);
    // The check runs one way: a chains network must exist in the switching sample, while a
    // switching network may have no chains.
    EXPECT_EQ(1u, switching.count(it->first)) << "network " << it->first;
  }
  EXPECT_EQ((std::set<unsigned long>{1, 2}), chains);
  EXPECT_EQ("1 2 3", PlatformIds(1));
  EXPECT_EQ("1 5", PlatformIds(2));
  EXPECT_FALSE(Network(1)->IsSplit());
  EXPECT_TRUE(Network(2)->IsSplit());

  const kxRadioPlatform* full = Platform(1, 1);
  // A driver of 0 is read in these checks as a part the platform does not have. This platform must
  // have them all on both sides, and the bare one below none.
  for (bool side : {true, false}) {
    EXPECT_NE(0ul, full->GetDcs(side).driver);
    EXPECT_NE(0ul, full->GetTxShelf(side).driver[0]);
    EXPECT_NE(0ul, full->GetTxShelf(side).driver[1]);
    EXPECT_NE(0ul, full->GetBCD(side).revertive_driver);
    EXPECT_NE(0ul, full->GetBCD(side).command_driver);
  }
  EXPECT_EQ(5ul, full->GetMonDist(true));
  EXPECT_EQ(16ul, full->GetMonCheck(false));

  const kxRadioPlatform* bcd_only = Platform(1, 2);
  EXPECT_EQ(0ul, bcd_only->GetTxShelf(true).driver[0]);
  EXPECT_NE(0ul, bcd_only->GetBCD(true).revertive_driver);

  const kxRadioPlatform* bare = Platform(1, 3);
  EXPECT_EQ(3ul, bare->GetMainReserveSlot());
  for (bool side : {true, false}) {
    EXPECT_EQ(0ul, bare->GetDcs(side).driver);
    EXPECT_EQ(0ul, bare->GetTxShelf(side).driver[0]);
    EXPECT_EQ(0ul, bare->GetTxShelf(side).driver[1]);
    EXPECT_EQ(0ul, bare->GetBCD(side).revertive_driver);
    EXPECT_EQ(0ul, bare->GetBCD(side).command_driver);
  }
  EXPECT_EQ(23ul, Platform(2, 1)->GetAlarmDevice(true));
  EXPECT_EQ(323ul, Platform(2, 5)->GetAlarmDevice(false));
  EXPECT_EQ(29ul, Platform(2, 5)->GetNwsDevice());
}

// Plays a scenario script through the stand-in client; returns the number
// of waits, or -1 after reporting a line it cannot read.
int PlayScenario(const wxString& path, RadioEventRecorder* recorder,
                 std::vector<size_t>* events_per_wait) {
  std::ifstream in(path.fn_str());
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return -1;
  }
  // Events are counted per wait, from the previous wait or the start of the script. Changes after
  // the last wait stay queued and are not counted.
  int waits = 0;
  std::string line;
  // The number also advances over blank and comment lines, so a failure message gives the line as
  // an editor shows it.
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    unsigned long device = 0, number_read = 0;
    // Read as text because its form depends on the verb: a number in "info 104 1 9", but on or off
    // in "gpi 303 1 on". Another word after gpi falls through to the failure below.
    std::string value;
    if (verb == "wait") {
      ProcessPendingEvents();
      events_per_wait->push_back(recorder->received.size());
      recorder->received.clear();
      ++waits;
    } else if (verb == "info" && words >> device >> number_read >> value) {
      GetClient()->SetInfo(device, number_read, std::stol(value));
    } else if (verb == "gpi" && words >> device >> number_read >> value &&
               (value == "on" || value == "off")) {
      GetClient()->SetGpi(device, number_read, value == "on");
    } else {
      ADD_FAILURE() << path << ":" << number << ": " << line;
      return -1;
    }
  }
  return waits;
}

TEST_F(SampleChainsTest, DemoScenarioPlaysOnTheSample) {
  LoadSample();
  WatchAll();
  ProcessPendingEvents();
  // Drops the poll answers, which would otherwise be counted in the first wait and hide a script
  // that changes nothing.
  recorder.received.clear();

  std::vector<size_t> events;
  // Rejects both -1, an unreadable script, and 0, a script without waits, for which the loop below
  // would check nothing.
  ASSERT_LT(0, PlayScenario(SourcePath("examples/scenarios/demo_001.txt"),
                            &recorder, &events));
  for (size_t n = 0; n < events.size(); ++n) {
    EXPECT_LT(0u, events[n]) << "nothing arrived by wait " << n + 1;
  }

  // Shelf P ends remote and shelf Q local, which puts this platform on side Q.
  const kxRadioPlatform* nacka = Platform(1, 1);
  EXPECT_FALSE(nacka->IsTxShelfLocal(true, false));
  EXPECT_TRUE(nacka->IsTxShelfRemote(true, false));
  EXPECT_TRUE(nacka->IsTxShelfLocal(false, false));
  EXPECT_FALSE(nacka->GetOnlineSide());
  EXPECT_EQ(2ul, nacka->GetDCSInput(true));
  EXPECT_EQ(1ul, nacka->GetDCSTrigger(true));
  EXPECT_EQ(0ul, nacka->GetDCSCountdown(true));
  EXPECT_EQ(7ul, nacka->GetDCSECD(true));
  EXPECT_TRUE(nacka->IsMainOnline(true));

  // No shelf is configured on side P here, so the online side follows the change-over, which ends
  // selected to Q.
  const kxRadioPlatform* brudaremossen = Platform(1, 2);
  EXPECT_TRUE(brudaremossen->IsBCDPreferedToQ(true));
  EXPECT_TRUE(brudaremossen->IsBCDSelectedToQ(true));
  EXPECT_FALSE(brudaremossen->GetOnlineSide());
  EXPECT_EQ(1ul, brudaremossen->GetOnlineDCSInput());

  EXPECT_FALSE(Platform(2, 1)->GetOnlineSide());
  EXPECT_TRUE(Platform(2, 5)->GetOnlineSide());
}

}  // namespace
