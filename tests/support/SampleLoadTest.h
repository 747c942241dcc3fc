// A fixture for running each store's load of configuration 1 from the
// sample share the same way. Before each load the stores hold what an
// application would have, loaded from configuration 2: the switching sample
// (which the MCR load refers to) and, as a chains load adds to what is held,
// a chains network of another file.
#ifndef KXZ_TESTS_SAMPLELOADTEST_H
#define KXZ_TESTS_SAMPLELOADTEST_H

#include <string>

#include <gtest/gtest.h>

#include "LibraryState.h"
#include "Stores.h"
#include "TestFiles.h"

class SampleLoadTest : public ::testing::TestWithParam<const Store*> {
 protected:
  void SetUp() override;

  const Store& Tested() const { return *GetParam(); }
  // The sample file of the store.
  const std::string& Sample() const { return sample_; }
  // Brings the stores to their state before a load; returns the facts of
  // the store under test.
  Facts Prepare();
  // What the store must hold after a load that failed, and after one that
  // loaded the whole sample.
  Facts AfterFailure(const Facts& before) const;
  Facts AfterLoad(const Facts& before) const;

  LibraryState state;
  ConfigDirs dirs;

 private:
  std::string sample_;
  Facts full_;
};

// The test name's suffix: the store's name.
std::string StoreName(const ::testing::TestParamInfo<const Store*>& info);

#define KXZ_FOR_EACH_STORE(suite)                                              \
  INSTANTIATE_TEST_SUITE_P(                                                    \
      Stores, suite, ::testing::Values(&kStores[0], &kStores[1], &kStores[2]), \
      StoreName)

#endif  // KXZ_TESTS_SAMPLELOADTEST_H
