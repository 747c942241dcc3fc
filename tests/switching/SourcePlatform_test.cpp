/*
 * Checks a platform's table from source id to index, along with its id, name and type. The two
 * ways of writing to the table differ when an id is already there, and copies must not share it.
 * Whole tables are compared as ordered lists, so a wrong order fails as well.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "switching/SourcePlatform.h"

namespace {

typedef std::vector<std::pair<wxString, unsigned long>> Entries;

// Copies the map entries into a vector of pairs with non-const keys, which can be compared with a
// braced list in iteration order.
Entries Sources(const SourcePlatform& platform) {
  return Entries(platform.GetSourceBegin(), platform.GetSourceEnd());
}

TEST(SourcePlatform, ConstructorsSetIdNameAndType) {
  const SourcePlatform empty;
  EXPECT_EQ(0ul, empty.GetId());
  EXPECT_EQ("", empty.GetName());
  EXPECT_EQ("", empty.GetType());
  EXPECT_TRUE(empty.GetSourceBegin() == empty.GetSourceEnd());

  SourcePlatform named(4294967295ul, "Studio", "FM");
  EXPECT_EQ(4294967295ul, named.GetId());
  EXPECT_EQ("Studio", named.GetName());
  EXPECT_EQ("FM", named.GetType());
  named.SetName("");
  EXPECT_EQ("", named.GetName());
  EXPECT_EQ("FM", named.GetType());
}

// For an id already present, AddSource returns false and leaves 2 in place, whereas SetSource
// overwrites it with 9. SetSource also creates a missing entry, as it does for the empty id.
TEST(SourcePlatform, AddSourceKeepsTheFirstIndexSetSourceReplaces) {
  SourcePlatform platform;
  EXPECT_TRUE(platform.AddSource("b", 2));
  EXPECT_TRUE(platform.AddSource("A", 1));
  EXPECT_FALSE(platform.AddSource("b", 9));
  EXPECT_EQ(2ul, platform.GetSource("b")->second);

  platform.SetSource("b", 9);
  platform.SetSource("", 0);
  EXPECT_EQ(9ul, platform.GetSource("b")->second);
  // Ids order by character code, so capitals come before small letters.
  EXPECT_EQ((Entries{{"", 0}, {"A", 1}, {"b", 9}}), Sources(platform));

  EXPECT_TRUE(platform.GetSource("a") == platform.GetSourceEnd());
  EXPECT_TRUE(platform.GetSource("B") == platform.GetSourceEnd());
}

TEST(SourcePlatform, CopiesHaveTheirOwnTable) {
  SourcePlatform original(3, "Main", "AM");
  original.AddSource("x", 1);
  // The copy is changed in three ways, an overwritten entry, a new entry and a new name, and the
  // original must show none of them.
  SourcePlatform copy = original;
  copy.SetSource("x", 2);
  copy.AddSource("y", 3);
  copy.SetName("Copy");

  EXPECT_EQ((Entries{{"x", 1}}), Sources(original));
  EXPECT_EQ((Entries{{"x", 2}, {"y", 3}}), Sources(copy));
  EXPECT_EQ("Main", original.GetName());
  EXPECT_EQ(3ul, copy.GetId());
  EXPECT_EQ("AM", copy.GetType());
}

}  // namespace
