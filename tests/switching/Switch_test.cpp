/*
 * Checks a single switch: how its slot is derived, its starting values, the bounds of its allowed
 * flags and the width of its numbers. Most tests pass a null platform, since the values they read
 * do not depend on one.
 */
#include <gtest/gtest.h>

#include "switching/Platform.h"
#include "switching/Switch.h"

namespace {

TEST(Switch, SlotIsSlotBaseTimesTenIn32Bits) {
  struct Case {
    unsigned int slotBase;
    unsigned int slot;
    unsigned int index;
  };
  // The index agrees with the wrapped slot divided by ten, not with the slot base. In the last row
  // the product wraps to 4294967286, so the index is 429496728 although the base was 4294967295.
  const Case cases[] = {
      {1, 10, 1},
      {5, 50, 5},
      {429496729u, 4294967290u, 429496729u},  // the largest that fits
      {429496730u, 4u, 0u},                   // 4294967300 wraps
      {4294967295u, 4294967286u, 429496728u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotBase);
    const Switch sw(nullptr, "A", c.slotBase);
    EXPECT_EQ(c.slot, sw.GetSlot());
    EXPECT_EQ(c.index, sw.GetIndex());
  }
}

TEST(Switch, StartsWithNoSourceAndNoFlags) {
  Platform platform(nullptr, "p", "FM", 1);
  const Switch sw(&platform, "A1", 3);
  EXPECT_EQ(&platform, sw.GetPlatform());
  EXPECT_EQ("A1", sw.GetName());
  EXPECT_EQ(-1, sw.GetSource());
  EXPECT_EQ(0, sw.GetNext());
  EXPECT_EQ(0ul, sw.GetStatus());
  EXPECT_EQ(0ul, sw.GetWorkstationOffering());
  EXPECT_EQ(0ul, sw.GetWorkstationRequesting());
  EXPECT_EQ(0, sw.GetSustainingSource());
  EXPECT_EQ(0ul, sw.GetMaster());
  EXPECT_EQ("", sw.GetComparisonStatus());
  EXPECT_EQ("", sw.GetTielineSources());
  for (unsigned int i = 0; i < 20; ++i) EXPECT_FALSE(sw.IsAllowed(i)) << i;
}

// Flags exist for 0 to 12. Updates beyond that are ignored and reads there give false, so a large
// number neither fails nor changes a valid flag.
TEST(Switch, AllowedFlagsStopAtTwelve) {
  Switch sw(nullptr, "A", 1);
  sw.UpdateAllowed(0, true);
  sw.UpdateAllowed(12, true);
  sw.UpdateAllowed(13, true);
  sw.UpdateAllowed(4294967295u, true);
  for (unsigned int i = 0; i < 20; ++i) {
    EXPECT_EQ(i == 0 || i == 12, sw.IsAllowed(i)) << i;
  }
  EXPECT_FALSE(sw.IsAllowed(4294967295u));
  sw.UpdateAllowed(12, false);
  EXPECT_FALSE(sw.IsAllowed(12));
  EXPECT_TRUE(sw.IsAllowed(0));
  sw.ResetAllowed();
  EXPECT_FALSE(sw.IsAllowed(0));
}

TEST(Switch, NumbersKeep32Bits) {
  Switch sw(nullptr, "A", 1);
  sw.SetSource(-7);
  sw.SetNext(INT_MIN);
  sw.SetStatus(4294967295ul);
  sw.SetMaster(4294967295ul);
  EXPECT_EQ(-7, sw.GetSource());
  EXPECT_EQ(INT_MIN, sw.GetNext());
  EXPECT_EQ(4294967295ul, sw.GetStatus());
  EXPECT_EQ(4294967295ul, sw.GetMaster());
  // Where unsigned long has 64 bits, the value has a bit above the lower 32, and storing it must
  // leave 5. Where it has 32 bits the larger value would not fit, so plain 5 is used and the
  // expectation still holds.
  const unsigned long wide = static_cast<unsigned long>(
      sizeof(unsigned long) > 4 ? (0x100000005ull) : 5ull);
  sw.SetWorkstationOffering(wide);
  EXPECT_EQ(5ul, sw.GetWorkstationOffering());
}

}  // namespace
