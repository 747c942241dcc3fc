/*
 * Checks the two things a Workstation holds: source platforms keyed by type, and network ids read
 * from and written to list text. Each test builds its own workstation, so nothing carries over
 * between tests and their order does not matter. The network tests feed text through SetNetworks
 * and look at the outcome both as ids, through Networks(), and as text, through
 * GetNetworkString().
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/IdList.h"
#include "switching/SourcePlatform.h"
#include "switching/Workstation.h"

namespace {

// Copies the range in iteration order, so that one comparison covers content, ascending order and
// the absence of duplicates.
std::vector<unsigned long> Networks(const Workstation& workstation) {
  return std::vector<unsigned long>(workstation.GetNetworksBegin(),
                                    workstation.GetNetworksEnd());
}

TEST(Workstation, StartsEmptyAndLocal) {
  const Workstation workstation(4);
  EXPECT_EQ(4ul, workstation.GetId());
  EXPECT_FALSE(workstation.IsRemote());
  EXPECT_TRUE(workstation.GetNetworksBegin() == workstation.GetNetworksEnd());
  EXPECT_TRUE(workstation.GetSourcePlatformBegin() ==
              workstation.GetSourcePlatformEnd());
  EXPECT_EQ("", workstation.GetNetworkString());
}

TEST(Workstation, FirstPlatformOfATypeStaysAndRejectedOneStaysWithCaller) {
  Workstation workstation(1);
  SourcePlatform* first = new SourcePlatform;
  first->AddSource("s", 1);
  ASSERT_TRUE(workstation.AddSourcePlatform("A", first));
  ASSERT_TRUE(workstation.AddSourcePlatform("", new SourcePlatform));

  // Freed here; a workstation that also took it would free it twice.
  std::unique_ptr<SourcePlatform> second(new SourcePlatform);
  // get() only lends the pointer: the refused platform stays owned by second.
  EXPECT_FALSE(workstation.AddSourcePlatform("A", second.get()));
  EXPECT_FALSE(workstation.AddSourcePlatform("B", nullptr));

  Workstation::SourcePlatformMap::const_iterator found =
      workstation.GetSourcePlatform("A");
  ASSERT_TRUE(found != workstation.GetSourcePlatformEnd());
  EXPECT_EQ(first, found->second);
  // Types match case-sensitively, so "a" does not find "A".
  EXPECT_TRUE(workstation.GetSourcePlatform("a") ==
              workstation.GetSourcePlatformEnd());
  EXPECT_TRUE(workstation.GetSourcePlatform("B") ==
              workstation.GetSourcePlatformEnd());

  std::vector<wxString> types;
  for (auto it = workstation.GetSourcePlatformBegin();
       it != workstation.GetSourcePlatformEnd(); ++it)
    types.push_back(it->first);
  // The empty string is a type like any other and sorts before "A".
  EXPECT_EQ((std::vector<wxString>{"", "A"}), types);
}

TEST(Workstation, NetworksAddRemoveAndWrite) {
  Workstation workstation(1);
  workstation.SetNetworks("3,1");
  workstation.AddNetwork(2);
  workstation.AddNetwork(2);
  EXPECT_EQ("1,2,3", workstation.GetNetworkString());
  // Removing an id that is not held changes nothing.
  workstation.RemoveNetwork(9);
  EXPECT_EQ("1,2,3", workstation.GetNetworkString());
  workstation.RemoveNetwork(1);
  EXPECT_EQ("2,3", workstation.GetNetworkString());
  EXPECT_TRUE(workstation.CanControlNetwork(2));
  EXPECT_FALSE(workstation.CanControlNetwork(1));
  workstation.AddNetwork(4294967295ul);
  EXPECT_EQ("2,3,4294967295", workstation.GetNetworkString());
}

struct NetworksCase {
  const char* text;
  std::vector<unsigned long> networks;
  const char* written;
};

TEST(Workstation, SetNetworksReplacesByTheIdsOfTheList) {
  // "5-" reads as 5, while "x" and the empty item are dropped. "0-65536" would be 65537 ids, one
  // more than a range may expand to, so the whole item goes and only 9 is left.
  const NetworksCase cases[] = {
      {"2,1,2", {1, 2}, "1,2"},
      {"1,3-5,8", {1, 3, 4, 5, 8}, "1,3,4,5,8"},
      {"", {}, ""},
      {"5-3", {}, ""},
      {"5-,x,,7-7", {5, 7}, "5,7"},
      {"4294967294-4294967295",
       {4294967294ul, 4294967295ul},
       "4294967294,4294967295"},
      {"0-65536,9", {9}, "9"},
      {"1-4294967295,2", {2}, "2"},
  };
  for (const NetworksCase& c : cases) {
    SCOPED_TRACE(c.text);
    Workstation workstation(1);
    // These ids go in first, so that one left behind by the second call would show.
    workstation.SetNetworks("7,100");
    workstation.SetNetworks(c.text);
    EXPECT_EQ(c.networks, Networks(workstation));
    EXPECT_EQ(c.written, workstation.GetNetworkString());
  }
}

TEST(Workstation, RangeAtTheBoundStillExpands) {
  Workstation workstation(1);
  workstation.SetNetworks("1-65536");
  EXPECT_EQ(65536u, Networks(workstation).size());
  EXPECT_TRUE(workstation.CanControlNetwork(1));
  EXPECT_TRUE(workstation.CanControlNetwork(65536));
  EXPECT_FALSE(workstation.CanControlNetwork(65537));
}

TEST(Workstation, SetNetworksKeepsOnlyTheItemsThatRead) {
  Workstation workstation(1);
  // "5-3" runs backwards and "0-70000" is too long, but "6-y" still gives its first number.
  workstation.SetNetworks("x,2,5-3,0-70000,6-y");
  EXPECT_EQ("2,6", workstation.GetNetworkString());
}

TEST(Workstation, RemoteFlagFollowsTheSetter) {
  Workstation workstation(1);
  workstation.SetRemote(true);
  EXPECT_TRUE(workstation.IsRemote());
  workstation.SetRemote(false);
  EXPECT_FALSE(workstation.IsRemote());
}

}  // namespace
