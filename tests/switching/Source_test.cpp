/*
 * Checks a source's fixed fields and its two collections: the networks it is excluded from and its
 * monitor indexes. Exclusions form an ordered set, while the first index given to a monitor id is
 * final. Sources are held by value in maps, so copying and assigning must duplicate both
 * collections.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "switching/Source.h"

namespace {

std::vector<unsigned long> Excluded(const Source& source) {
  return std::vector<unsigned long>(source.GetExcludedBegin(),
                                    source.GetExcludedEnd());
}

TEST(Source, StartsWithItsFieldsAndEmptyCollections) {
  const Source source(4294967295ul, "P1", "");
  EXPECT_EQ(4294967295ul, source.GetIndex());
  EXPECT_EQ("P1", source.GetName());
  EXPECT_EQ("", source.GetClass());
  EXPECT_TRUE(source.GetExcludedBegin() == source.GetExcludedEnd());
  EXPECT_FALSE(source.IsNetworkExcluded(0));
  EXPECT_EQ(0ul, source.GetMonitorIndex(""));
}

// The ids arrive unsorted and with 7 twice, yet come out once each in ascending order. Both 0 and
// 4294967295 are ordinary ids here, not markers for "none".
TEST(Source, ExcludedNetworksAreASetInAscendingOrder) {
  Source source(1, "", "");
  for (unsigned long id : {7ul, 0ul, 7ul, 4294967295ul, 3ul})
    source.ExcludeNetwork(id);
  EXPECT_EQ((std::vector<unsigned long>{0, 3, 7, 4294967295ul}),
            Excluded(source));
  EXPECT_TRUE(source.IsNetworkExcluded(0));
  EXPECT_TRUE(source.IsNetworkExcluded(4294967295ul));
  EXPECT_FALSE(source.IsNetworkExcluded(4));
}

TEST(Source, FirstMonitorIndexOfAnIdStays) {
  Source source(1, "", "");
  // An index of 0 counts as set, so the later 9 for "A" is ignored. GetMonitorIndex also returns 0
  // for an unknown id such as "B"; the two cases can be told apart only by iterating over the
  // monitors.
  source.SetMonitorIndex("A", 0);
  source.SetMonitorIndex("", 3);
  source.SetMonitorIndex("A", 9);
  source.SetMonitorIndex("a", 5);
  EXPECT_EQ(0ul, source.GetMonitorIndex("A"));
  EXPECT_EQ(3ul, source.GetMonitorIndex(""));
  // Monitor ids are compared exactly, so "a" is an id of its own.
  EXPECT_EQ(5ul, source.GetMonitorIndex("a"));
  EXPECT_EQ(0ul, source.GetMonitorIndex("B"));
  EXPECT_EQ(0ul, source.GetMonitorIndex("A "));
  const std::map<wxString, unsigned long> all(source.GetMonitorsBegin(),
                                              source.GetMonitorsEnd());
  EXPECT_EQ((std::map<wxString, unsigned long>{{"", 3}, {"A", 0}, {"a", 5}}),
            all);
}

TEST(Source, CopiesHaveTheirOwnCollections) {
  Source original(5, "Radio 1", "news");
  original.ExcludeNetwork(2);
  original.SetMonitorIndex("M", 4);

  std::map<unsigned long, Source> sources;
  sources.insert(std::make_pair(5ul, original));
  // Refers to the copy inside the map, not to the original. From here on each side gets its own
  // exclusion, 8 for the held one and 9 for the original, and neither may appear in the other.
  Source& held = sources.find(5)->second;
  held.ExcludeNetwork(8);
  held.SetMonitorIndex("N", 6);
  original.ExcludeNetwork(9);

  EXPECT_EQ((std::vector<unsigned long>{2, 8}), Excluded(held));
  EXPECT_EQ((std::vector<unsigned long>{2, 9}), Excluded(original));
  EXPECT_EQ(6ul, held.GetMonitorIndex("N"));
  EXPECT_EQ(0ul, original.GetMonitorIndex("N"));
  EXPECT_EQ(4ul, held.GetMonitorIndex("M"));
  EXPECT_EQ("Radio 1", held.GetName());
  EXPECT_EQ("news", held.GetClass());

  Source assigned(0, "", "");
  // Assignment replaces the index 0 and the empty collections with those of the held source. The
  // monitor added to the held source afterwards must not reach the assigned one.
  assigned = held;
  held.SetMonitorIndex("O", 1);
  EXPECT_EQ(5ul, assigned.GetIndex());
  EXPECT_EQ(0ul, assigned.GetMonitorIndex("O"));
  EXPECT_EQ(6ul, assigned.GetMonitorIndex("N"));
}

}  // namespace
