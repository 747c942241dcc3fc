/*
 * Puts the sample files into a temporary local directory, loads the tested store once, and keeps
 * the resulting facts as the yardstick for later loads. The files must be written before Prepare,
 * which loads from them.
 */
#include "SampleLoadTest.h"

#include <fstream>
#include <sstream>

namespace {

std::string ReadSample(const char* name) {
  std::ifstream in(SourcePath(wxString("examples/share/") + name).fn_str(),
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

const char kOtherChains[] =
    "<chains><txrouter><network id='77' label='held'><platform id='5'>"
    "<mr_selected index='9'/></platform></network></txrouter></chains>";

}  // namespace

void SampleLoadTest::SetUp() {
  for (const Store& each : kStores) {
    dirs.local.Write(each.file, ReadSample(each.file));
  }
  sample_ = ReadSample(Tested().file);
  ASSERT_FALSE(sample_.empty());
  // Configuration 2 is what the stores hold before a load; configuration 1
  // is the file under test.
  dirs.local.Write("kxziziziro_002.xml", ReadSample(kStores[0].file));
  dirs.local.Write("kxziziziro_chains_002.xml", kOtherChains);
  Prepare();
  ASSERT_TRUE(Tested().load(1));
  full_ = Tested().facts();
  if (Tested().adds) {
    // Only what the sample brings.
    const Facts held = Prepare();
    // A fact that both files bring is dropped here too; AfterLoad puts it back from before.
    for (const std::string& fact : held) full_.erase(fact);
  }
  ASSERT_FALSE(full_.empty());
}

// Store 1, the MCR one, is only cleared, so its facts are empty before a load.
Facts SampleLoadTest::Prepare() {
  for (const Store& each : kStores) each.clear();
  EXPECT_TRUE(kStores[0].load(2));
  EXPECT_TRUE(kStores[2].load(2));
  return Tested().facts();
}

// A store that replaces its content is expected to end up empty after a failed load, not to keep
// what it had.
Facts SampleLoadTest::AfterFailure(const Facts& before) const {
  return Tested().adds ? before : Facts();
}

Facts SampleLoadTest::AfterLoad(const Facts& before) const {
  Facts after = full_;
  if (Tested().adds) after.insert(before.begin(), before.end());
  return after;
}

std::string StoreName(const ::testing::TestParamInfo<const Store*>& info) {
  return info.param->name;
}
