// Every truncated prefix of each sample file, loaded in place of the file.
// A prefix that does not hold the whole root element is no XML document:
// its load must fail as a failed load does (switching and MCR empty, the
// chains as they were). Any load that succeeds must hold nothing that the
// whole file's load does not hold identically: the facts of its store are a
// subset of the whole load's.
#include <string>

#include <gtest/gtest.h>

#include "SampleLoadTest.h"

namespace {

class PrefixTest : public SampleLoadTest {};

TEST_P(PrefixTest, EveryPrefixLoadsASubsetOfTheWholeFile) {
  const std::string& sample = Sample();
  // The root's end tag, then only white space.
  const size_t root_end = sample.find_last_of('>') + 1;
  size_t loaded = 0;
  for (size_t length = 0; length <= sample.size(); ++length) {
    dirs.local.Write(Tested().file, sample.substr(0, length));
    const Facts before = Prepare();
    const bool ok = Tested().load(1);
    const Facts after = Tested().facts();
    SCOPED_TRACE(length);
    if (ok) {
      ++loaded;
      EXPECT_EQ("", Missing(after, AfterLoad(before)));
    } else {
      EXPECT_EQ(AfterFailure(before), after);
    }
    EXPECT_EQ(length >= root_end, ok);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(sample.size() - root_end + 1, loaded);
}

KXZ_FOR_EACH_STORE(PrefixTest);

}  // namespace
