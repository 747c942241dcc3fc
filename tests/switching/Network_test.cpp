/*
 * Exercises a network of platforms built by hand, mostly through AddPlatform from
 * HandBuiltNetwork.h, and reads the results back as plain vectors of positions. Groups tie names
 * to sets of platforms, and both selection and the signed index sets are worked out from those
 * sets. Lock flags take another path: they change when CheckLock compares the workstation numbers
 * on the switches with the client's own number. That client is reached through GetClient() and not
 * through the network, so the lock fixture resets it after its tests.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <chrono>
#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HandBuiltNetwork.h"
#include "TestFiles.h"
#include "csi/CSIClient.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Switch.h"

namespace {

// Neither lookup is compared with its end iterator, so the position and the switch name must both
// exist in the network that the calling test has built.
Switch* SwitchAt(const Network& network, unsigned long position,
                 const char* name) {
  return network.FindPlatform(position)->second->GetSwitch(name)->second;
}

// Keeps the map's own iteration order without sorting, so a comparison with the result also checks
// the order of the platforms.
std::vector<unsigned long> Positions(const Network& network) {
  std::vector<unsigned long> positions;
  for (Network::PlatformMap::const_iterator it = network.GetPlatformsBegin();
       it != network.GetPlatformsEnd(); ++it) {
    positions.push_back(it->first);
  }
  return positions;
}

std::vector<unsigned long> Selected(const Network& network) {
  std::vector<unsigned long> positions;
  for (Network::PlatformMap::const_iterator it = network.GetPlatformsBegin();
       it != network.GetPlatformsEnd(); ++it) {
    if (it->second->GetSelected()) positions.push_back(it->first);
  }
  return positions;
}

// The group holds platform pointers, so the platforms are walked in position order and looked up
// in that set, which gives a stable result. An unknown group and a group without members both give
// an empty vector; tests that must tell them apart call FindGroup.
std::vector<unsigned long> Members(const Network& network,
                                   const wxString& group) {
  std::vector<unsigned long> positions;
  const Network::GroupMap::const_iterator found = network.FindGroup(group);
  if (found == network.GetGroupsEnd()) return positions;
  for (Network::PlatformMap::const_iterator it = network.GetPlatformsBegin();
       it != network.GetPlatformsEnd(); ++it) {
    if (found->second.platforms.count(it->second)) {
      positions.push_back(it->first);
    }
  }
  return positions;
}

std::vector<wxString> Names(const wxArrayString& names) {
  return std::vector<wxString>(names.begin(), names.end());
}

// MD5 yields 16 bytes, hence 32 digits. The high half of a byte is written first, so a byte of
// value 63 becomes "3f", or "3F" when upper is set.
std::string Md5Hex(const std::string& text, bool upper = false) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  for (unsigned int i = 0; i < length; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 15];
  }
  return hex;
}

TEST(Network, ConstructorsGiveTheInitialState) {
  const Network plain;
  const Network named("P1", 4294967295ul, true);
  struct Case {
    const Network* network;
    unsigned long id;
    const char* name;
    bool readOnly;
  };
  const Case cases[] = {{&plain, 0, "", false},
                        {&named, 4294967295ul, "P1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.id, c.network->GetId());
    EXPECT_EQ(c.name, c.network->GetName());
    EXPECT_EQ(c.readOnly, c.network->IsReadOnly());
    // Both networks start with the largest 32-bit value here, though their ids are 0 and
    // 4294967295, so the button id does not follow the network id.
    EXPECT_EQ(4294967295u, c.network->GetButtonId());
    EXPECT_TRUE(c.network->ShowOnMvp());
    EXPECT_FALSE(c.network->GetOfferLock());
    EXPECT_FALSE(c.network->GetRequestLock());
    EXPECT_EQ("", c.network->GetPin());
    EXPECT_TRUE(c.network->GetPlatformsBegin() == c.network->GetPlatformsEnd());
    EXPECT_TRUE(c.network->GetGroupsBegin() == c.network->GetGroupsEnd());
  }
}

// Positions go in as 5, 1, 3 and must come out as 1, 3, 5. A taken position refuses the newcomer
// and keeps the platform already there.
TEST(Network, PlatformsByAscendingPositionFirstStays) {
  Network network("N", 1, false);
  Platform* five = AddPlatform(&network, 5, {});
  AddPlatform(&network, 1, {});
  AddPlatform(&network, 3, {});
  // A local object, destroyed at the end of the test, so a refused AddPlatform must neither keep
  // nor delete it.
  Platform other(&network, "other", "", 5);
  EXPECT_FALSE(network.AddPlatform(5, &other));
  EXPECT_EQ(five, network.FindPlatform(5)->second);
  EXPECT_EQ((std::vector<unsigned long>{1, 3, 5}), Positions(network));
  EXPECT_TRUE(network.FindPlatform(2) == network.GetPlatformsEnd());
  EXPECT_TRUE(network.FindPlatform(0) == network.GetPlatformsEnd());
}

TEST(Network, ButtonIdAndMvpFlag) {
  Network network("N", 1, false);
  network.SetButtonId(0);
  network.SetMvp(false);
  EXPECT_EQ(0u, network.GetButtonId());
  EXPECT_FALSE(network.ShowOnMvp());
}

// Platforms at 1, 2 and 4 with one switch each (indexes 1, 2, 4).
class GroupsTest : public ::testing::Test {
 protected:
  GroupsTest() : network("N", 1, false) {
    AddPlatform(&network, 1, {{"A", 1}});
    AddPlatform(&network, 2, {{"A", 2}});
    // Position 3 stays free on purpose: the range and toggle tests use it as a position without a
    // platform.
    AddPlatform(&network, 4, {{"A", 4}});
  }
  Network network;
};

TEST_F(GroupsTest, MembersAreThePlatformsTheListNames) {
  struct Case {
    const char* platforms;
    std::vector<unsigned long> members;
  };
  // An item is a number or a range, and positions without a platform are skipped: "1,3-5" gives 1
  // and 4. An open range such as "2-" counts as 2 alone, since 4 is not picked up, and a reversed
  // range gives nothing. A malformed item drops out without spoiling the others, so "1 ,2" still
  // yields 2 but loses 1 because of the blank.
  const Case cases[] = {
      {"1,3-5", {1, 4}},
      {"", {}},
      {"3", {}},
      {"4,1,4,1-1", {1, 4}},
      {"0-4294967295", {1, 2, 4}},
      {"2-", {2}},
      {"5-1", {}},
      {"x,2", {2}},
      {"1 ,2", {2}},
      {"4294967295", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platforms);
    // Every case needs a fresh name, because adding a group under a name already in use leaves the
    // first group as it was.
    const wxString name = wxString::Format("g%d", n++);
    network.AddGroup(name, c.platforms, "All");
    EXPECT_EQ(c.members, Members(network, name));
  }
}

// Each list spans the whole 32-bit range twice. Stepping through every number would take thousands
// of billions of steps over the 1000 groups, far beyond a second, so the cost must depend on the
// platforms present and not on the width of the range.
TEST_F(GroupsTest, AWideRangeCostsNothing) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    network.AddGroup(wxString::Format("g%d", i), "0-4294967295,0-4294967295",
                     "All");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ((std::vector<unsigned long>{1, 2, 4}), Members(network, "g999"));
}

// A repeated name changes neither the members nor the panel of the first group. Names are
// case-sensitive, so "north" is a separate group and "NORTH" is not found.
TEST_F(GroupsTest, TheFirstGroupOfANameStays) {
  network.AddGroup("North", "1", "Panel1");
  network.AddGroup("North", "2,4", "Panel2");
  network.AddGroup("north", "2", "Panel2");
  EXPECT_EQ((std::vector<unsigned long>{1}), Members(network, "North"));
  EXPECT_EQ("Panel1", network.FindGroup("North")->second.panel);
  EXPECT_EQ((std::vector<unsigned long>{2}), Members(network, "north"));
  EXPECT_TRUE(network.FindGroup("NORTH") == network.GetGroupsEnd());
}

TEST_F(GroupsTest, GroupsOfAPanel) {
  network.AddGroup("b-every", "1", "All");
  network.AddGroup("a-one", "1", "Panel1");
  network.AddGroup("c-empty", "1", "");
  network.AddGroup("d-lower", "1", "all");
  network.AddGroup("B-two", "1", "Panel2");
  struct Case {
    const char* panel;
    std::vector<wxString> groups;
  };
  // A group whose panel is exactly "All" shows up for whichever panel is asked for, which is why
  // "b-every" is in each row. Asking for "All" has no such reach and returns that group alone, and
  // "all" is an ordinary panel name. Results are ordered by character code, so "B-two" precedes
  // "b-every".
  const Case cases[] = {
      {"Panel1", {"a-one", "b-every"}}, {"Panel2", {"B-two", "b-every"}},
      {"", {"b-every", "c-empty"}},     {"All", {"b-every"}},
      {"all", {"b-every", "d-lower"}},  {"panel1", {"b-every"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    EXPECT_EQ(c.groups, Names(network.GetGroups(c.panel)));
  }
}

TEST_F(GroupsTest, SelectGroupSelectsExactlyItsMembers) {
  network.AddGroup("South", "2,4", "All");
  network.AddGroup("ALL", "1", "All");
  // Selecting everything first proves that SelectGroup also clears platforms outside the group: 1
  // has to drop out when "South" is chosen.
  network.SelectAllPlatforms(true);
  network.SelectGroup("South");
  EXPECT_EQ((std::vector<unsigned long>{2, 4}), Selected(network));
  network.SelectGroup("ALL");  // a group like any other
  EXPECT_EQ((std::vector<unsigned long>{1}), Selected(network));
  // No group has this spelling, and the selection of platform 1 is still cleared instead of being
  // left alone.
  network.SelectGroup("south");
  EXPECT_EQ((std::vector<unsigned long>{}), Selected(network));
}

// The return value of TogglePlatform tells whether the position exists, not the new state: the
// second toggle of 2 returns true although the platform ends up unselected.
TEST_F(GroupsTest, ToggleAndReadSelection) {
  EXPECT_TRUE(network.TogglePlatform(2));
  EXPECT_TRUE(network.GetPlatformSelected(2));
  EXPECT_FALSE(network.GetPlatformSelected(1));
  EXPECT_TRUE(network.TogglePlatform(2));
  EXPECT_FALSE(network.GetPlatformSelected(2));
  EXPECT_FALSE(network.TogglePlatform(3));
  EXPECT_FALSE(network.GetPlatformSelected(3));
  EXPECT_EQ((std::vector<unsigned long>{}), Selected(network));
  network.SelectAllPlatforms(true);
  EXPECT_EQ((std::vector<unsigned long>{1, 2, 4}), Selected(network));
  network.SelectAllPlatforms(false);
  EXPECT_EQ((std::vector<unsigned long>{}), Selected(network));
}

TEST(GroupSelection, IndexesOfMembersAndNegatedIndexesOfTheRest) {
  Network network("N", 1, false);
  AddPlatform(&network, 1, {{"A", 7}});
  AddPlatform(&network, 2, {{"A", 5}, {"B", 5}});
  // Ten times 429496730 is 4294967300, which wraps to slot 4 in 32 bits, and that slot belongs to
  // index 0. Zero has no negative form, so it looks the same for members and for the rest.
  AddPlatform(&network, 3, {{"A", 7}, {"Z", 429496730u}});  // index 0
  network.AddGroup("Two", "2", "All");
  network.AddGroup("Three", "3", "All");
  network.AddGroup("None", "", "All");
  struct Case {
    const char* group;
    Network::SwitchIndexSet indexes;
  };
  // For "Two", platform 2 adds 5 once although two switches carry it, while platforms 1 and 3 add
  // -7 and 0. "ALL" works without a group of that name and gives the indexes unnegated; other
  // unknown names, "All" included, give an empty set.
  const Case cases[] = {
      {"ALL", {0, 5, 7}},
      {"Two", {-7, 0, 5}},
      {"Three", {-7, -5, 0, 7}},  // 7 on a member and on another platform
      {"None", {-7, -5, 0}},
      {"All", {}},
      {"all", {}},
      {"two", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(c.indexes, network.GetGroupSelection(c.group));
  }
}

class LockTest : public ::testing::Test {
 protected:
  LockTest() : network("N", 1, false) {
    AddPlatform(&network, 1, {{"A", 1}, {"B", 2}});
    AddPlatform(&network, 2, {{"A", 3}});
  }
  // Runs after each test, even one with failed expectations, so that a workstation number set on
  // the client does not carry over into later tests.
  ~LockTest() override { GetClient()->Reset(); }
  Network network;
};

TEST_F(LockTest, OnlyOtherWorkstationsLock) {
  struct Case {
    unsigned long workstation;
    unsigned long offering, requesting;  // on switch 1/B
    bool offerLock, requestLock;
  };
  // A workstation number of 0 on the switch means nobody, and the client's own number does not
  // lock: with client 3, the pair 3, 3 gives no lock, while 9 locks. A client numbered 0 is still
  // locked out by 9. The last row follows a locked one, so it also shows that CheckLock clears
  // flags.
  const Case cases[] = {
      {3, 0, 0, false, false}, {3, 3, 3, false, false}, {3, 0, 9, false, true},
      {3, 9, 0, true, false},  {3, 9, 9, true, true},   {0, 9, 0, true, false},
      {0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.workstation << " " << c.offering << " " << c.requesting);
    GetClient()->SetWorkstation(c.workstation);
    Switch* sw = SwitchAt(network, 1, "B");
    sw->SetWorkstationOffering(c.offering);
    sw->SetWorkstationRequesting(c.requesting);
    network.CheckLock();
    EXPECT_EQ(c.offerLock, network.GetOfferLock());
    EXPECT_EQ(c.requestLock, network.GetRequestLock());
  }
}

// The getters return the result of the last CheckLock. Code that changes a switch or the client's
// number has to call it again before reading the flags, as both halves of this test show.
TEST_F(LockTest, LocksChangeOnlyOnCheckLock) {
  GetClient()->SetWorkstation(3);
  SwitchAt(network, 2, "A")->SetWorkstationOffering(4);
  EXPECT_FALSE(network.GetOfferLock());
  network.CheckLock();
  EXPECT_TRUE(network.GetOfferLock());
  SwitchAt(network, 2, "A")->SetWorkstationOffering(0);
  EXPECT_TRUE(network.GetOfferLock());
  network.CheckLock();
  EXPECT_FALSE(network.GetOfferLock());
  // The workstation's number is asked for anew.
  SwitchAt(network, 1, "A")->SetWorkstationRequesting(4);
  GetClient()->SetWorkstation(4);
  network.CheckLock();
  EXPECT_FALSE(network.GetRequestLock());
  GetClient()->SetWorkstation(5);
  network.CheckLock();
  EXPECT_TRUE(network.GetRequestLock());
}

TEST(NetworkLocks, ANetworkWithoutSwitchesHasNoLocks) {
  Network network("N", 1, false);
  AddPlatform(&network, 1, {});
  network.CheckLock();
  EXPECT_FALSE(network.GetOfferLock());
  EXPECT_FALSE(network.GetRequestLock());
}

// CheckPin hashes the typed text and compares the result with the stored string, character by
// character. Before a PIN is set, the typed samples are all refused.
TEST(NetworkPin, MatchesOnlyTheLowercaseDigest) {
  Network network("N", 1, false);
  const wxString typed[] = {"", "1234", "0000"};
  for (const wxString& t : typed) EXPECT_FALSE(network.CheckPin(t)) << t;

  network.SetPin(Md5Hex("1234"));
  EXPECT_EQ(wxString(Md5Hex("1234")), network.GetPin());
  EXPECT_TRUE(network.CheckPin("1234"));
  EXPECT_FALSE(network.CheckPin("12345"));
  EXPECT_FALSE(network.CheckPin("123"));
  EXPECT_FALSE(network.CheckPin(""));
  // Typing the stored digest itself fails, because it is hashed once more before the comparison.
  EXPECT_FALSE(network.CheckPin(Md5Hex("1234")));

  // The same digest in capitals no longer matches, so whoever calls SetPin must supply lowercase
  // hex.
  network.SetPin(Md5Hex("1234", true));
  EXPECT_FALSE(network.CheckPin("1234"));
  network.SetPin("1234");  // stored in plain: never matches
  EXPECT_FALSE(network.CheckPin("1234"));
  network.SetPin(Md5Hex(""));
  EXPECT_TRUE(network.CheckPin(""));
}

}  // namespace
