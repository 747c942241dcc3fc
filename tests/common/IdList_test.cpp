/*
 * Checks how a text of comma-separated ids and ranges becomes a set of numbers, and which items
 * are turned down and why. One table drives Collect, which expands the ranges, and Write, which
 * turns the set back into text. Read is tested apart because it keeps ranges as bounds.
 */
#include <gtest/gtest.h>

#include "common/IdList.h"

using kxz::IdList;

namespace {

struct IdListCase {
  const char* text;
  // Null when the set is too long to spell out, and then only its size is checked.
  const char* written;   // the ids collected, in written form
  const char* rejected;  // the rejected items, joined by "|"
};

// A rejected item can still leave its first number behind: "5-x" collects 5 and is rejected too,
// whereas "5-3" collects nothing. Blanks before a number are accepted, blanks after it are not.
const IdListCase kIdLists[] = {
    {"1,3-5,8", "1,3,4,5,8", ""},
    {"", "", ""},
    {",,1,,", "1", ""},
    {"5-3", "", "5-3"},
    {"5-", "5", "5-"},
    {"5-x", "5", "5-x"},
    {"-5", "", "-5"},
    {"7-7", "7", ""},
    {"4294967294-4294967295", "4294967294,4294967295", ""},
    {"4294967295", "4294967295", ""},
    {"1, 2", "1,2", ""},
    {"1 ,2", "2", "1 "},
    {"3-5 ", "3", "3-5 "},
    {"3 - 5", "", "3 - 5"},
    {"1-2-3", "1", "1-2-3"},
    {"\n  1,\n  2\n", "1", "\n  2\n"},
    {"2,1,2", "1,2", ""},
    {"-1", "", "-1"},
    {"+3", "3", ""},
    {"0-65535", nullptr, ""},    // exactly the bound: expanded
    {"0-65536", "", "0-65536"},  // one over: stands for nothing
    {"0-4294967295,9", "9", "0-4294967295"},
};

TEST(IdList, CollectsAndRejectsItems) {
  for (const IdListCase& c : kIdLists) {
    SCOPED_TRACE(c.text);
    std::set<unsigned long> ids;
    std::vector<IdList::Rejected> rejected;
    IdList::Collect(c.text, &ids, &rejected);
    if (c.written) {
      EXPECT_EQ(wxString(c.written), IdList::Write(ids));
    } else {
      EXPECT_EQ(IdList::kMaxIdsPerRange, ids.size());
    }
    wxString joined;
    for (const IdList::Rejected& r : rejected) {
      if (!joined.empty()) joined += "|";
      joined += r.item;
    }
    EXPECT_EQ(wxString(c.rejected), joined);
  }
}

TEST(IdList, ReadKeepsWideRangesForWalking) {
  const std::vector<IdList::Range> ranges = IdList::Read("0-4294967295,3");
  // The wide range stays one entry, and a single id becomes a range whose two ends are equal.
  ASSERT_EQ(2u, ranges.size());
  EXPECT_EQ(0ul, ranges[0].first);
  EXPECT_EQ(4294967295ul, ranges[0].last);
  EXPECT_EQ(3ul, ranges[1].first);
  EXPECT_EQ(3ul, ranges[1].last);
}

TEST(IdList, ProblemsNameTheirKind) {
  std::vector<IdList::Rejected> rejected;
  std::set<unsigned long> ids;
  IdList::Collect("x,5-x,5-3,0-70000", &ids, &rejected);
  ASSERT_EQ(4u, rejected.size());
  EXPECT_EQ(IdList::BAD_FIRST, rejected[0].problem);
  EXPECT_EQ(IdList::BAD_LAST, rejected[1].problem);
  EXPECT_EQ(IdList::REVERSED, rejected[2].problem);
  EXPECT_EQ(IdList::TOO_WIDE, rejected[3].problem);
}

}  // namespace
