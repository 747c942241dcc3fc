// Each store's load of its sample file with the Nth allocation failing, for
// N = 1, 2, ... until the load no longer reaches the Nth. A load that runs
// out of memory lets std::bad_alloc through and leaves its store as a failed
// load does: the switching and MCR stores empty, the chains store as it was
// before the load. No N ends the program, and nothing is leaked: after each
// load the same blocks are live as before it, unless the failure hit inside
// one of the wx functions below.
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "SampleLoadTest.h"

namespace {

// wx functions that leak when an allocation inside them throws, as they
// stand in a stack: wxXmlDocument::Load leaks the tree it has built (and
// expat's parser), wxEvtHandler::DoBind the functor that Connect made.
const char* const kLeakingInWx[] = {"wxXmlDocument4Load",
                                    "wxEvtHandler6DoBind"};

class AllocationFailureTest : public SampleLoadTest {};

TEST_P(AllocationFailureTest, ALoadOutOfMemoryLeavesItsStoreAsAFailedLoad) {
  size_t in_wx = 0;
  for (size_t nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    // The blocks live after a failed load: those of the store as a failed
    // load leaves it.
    const Facts before = Prepare();
    if (!Tested().adds) Tested().clear();
    const long live = FailingAllocations::Live();
    Prepare();
    bool loaded = false;
    bool threw = false;
    bool failed = false;
    bool leaks_in_wx = false;
    {
      FailingAllocations failing(nth);
      try {
        loaded = Tested().load(1);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      failed = failing.Failed();
      for (const char* function : kLeakingInWx) {
        leaks_in_wx = leaks_in_wx || failing.FailedInside(function);
      }
    }
    if (!failed) {
      EXPECT_TRUE(loaded);
      EXPECT_FALSE(threw);
      EXPECT_EQ(AfterLoad(before), Tested().facts());
      // Some failures were checked for leaks, not all excused.
      EXPECT_LT(in_wx, nth - 1);
      break;
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(AfterFailure(before), Tested().facts());
    if (leaks_in_wx) {
      ++in_wx;
    } else if (FailingAllocations::SeesEveryBlock()) {
      EXPECT_EQ(live, FailingAllocations::Live());
    }
    if (::testing::Test::HasFailure()) return;
  }
}

KXZ_FOR_EACH_STORE(AllocationFailureTest);

}  // namespace
