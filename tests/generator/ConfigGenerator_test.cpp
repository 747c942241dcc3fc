/*
 * Checks that a generated set of configuration files loads into the three stores with the numbers
 * its generator announces, and that the set scales and repeats. In the fixture test, data goes
 * from the generator into files in a scratch directory, through the three loaders into the shared
 * stores, and back out through iterators into a tally compared with the generator's own counts.
 * The stores are reached through static Get() calls, so the tally reflects whatever was loaded
 * last. The plain tests load nothing and look at counts, texts, file names and failed writes.
 */
#include <gtest/gtest.h>

#include <errno.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "LibraryState.h"
#include "LoadRecorder.h"
#include "TestFiles.h"
#include "generator/ConfigGenerator.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/SourcePlatform.h"
#include "switching/Workstation.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// What the three stores hold after a load, counted through their public
// iterators only.
struct Loaded {
  // switches adds up what the platforms report, while lookup counts the configuration's own switch
  // range; the two are reached by separate paths and compared separately.
  size_t networks = 0, platforms = 0, switches = 0, lookup = 0, groups = 0;
  size_t sources = 0, workstations = 0, crashSources = 0;
  size_t mcrPlatforms = 0, favourites = 0, pages = 0, buttons = 0;
  size_t radioNetworks = 0, radioPlatforms = 0, radioPlatformsBothSides = 0;
};

// Reads the stores as they stand, so it has to follow a completed load. Every tally starts at 0
// and an empty range leaves it there.
Loaded Count() {
  Loaded c;
  const Configuration* config = Configuration::Get();
  for (auto n = config->GetNetworksBegin(); n != config->GetNetworksEnd();
       ++n) {
    ++c.networks;
    // No panel is offered every group, so the two panels together are.
    std::set<wxString> groups;
    // The set is made anew for each network: a group on both panels counts once, but the same name
    // in two networks counts twice.
    for (const char* panel : {"Panel1", "Panel2"}) {
      const wxArrayString names = n->second->GetGroups(panel);
      groups.insert(names.begin(), names.end());
    }
    c.groups += groups.size();
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      ++c.platforms;
      c.switches += p->second->GetNumberOfSwitches();
    }
  }
  for (auto s = config->GetSwitchesBegin(); s != config->GetSwitchesEnd(); ++s)
    ++c.lookup;
  for (auto s = config->GetSourcesBegin(); s != config->GetSourcesEnd(); ++s)
    ++c.sources;
  for (auto w = config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w)
    ++c.workstations;
  // Without a crash platform the pointer is null and crashSources stays 0.
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    for (auto s = crash->GetSourceBegin(); s != crash->GetSourceEnd(); ++s)
      ++c.crashSources;
  }

  McrConfiguration* mcr = McrConfiguration::Get();
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p)
    ++c.mcrPlatforms;
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f)
    ++c.favourites;
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p) {
    ++c.pages;
    c.buttons += p->second.buttons.size();
  }

  const TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    ++c.radioNetworks;
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      ++c.radioPlatforms;
      const kxRadioPlatform* platform = p->second;
      bool both = true;
      // Five driver numbers are checked on each side, ten in all. A single 0 among them leaves the
      // platform counted in radioPlatforms only.
      for (bool side : {true, false}) {
        both = both && platform->GetDcs(side).driver != 0 &&
               platform->GetTxShelf(side).driver[0] != 0 &&
               platform->GetTxShelf(side).driver[1] != 0 &&
               platform->GetBCD(side).revertive_driver != 0 &&
               platform->GetBCD(side).command_driver != 0;
      }
      if (both) ++c.radioPlatformsBothSides;
    }
  }
  return c;
}

class GeneratorTest : public ::testing::Test {
 protected:
  // Writes the set as configuration 1 and loads the three files in the
  // order an application does.
  void Load(const kxz::ConfigGenerator& generator) {
    ASSERT_TRUE(generator.Write(dirs_.local.Path().ToStdString(), 1));
    ASSERT_TRUE(Configuration::Get()->LoadConfiguration(1));
    ASSERT_TRUE(McrConfiguration::Get()->LoadConfiguration(1));
    // A chains load adds to what is held, so without this the scale 3 round would start from the
    // networks of scale 1.
    TxChainConfiguration::Get()->Clear();
    ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  }

  LibraryState state_;
  ConfigDirs dirs_;
};

TEST_F(GeneratorTest, SetLoadsWithTheCountsItAnnounces) {
  // Both rounds write configuration 1 into the same directory. Load clears only the chains store,
  // so the second round's counts match only if the other two loads replace what they held.
  for (unsigned scale : {1u, 3u}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const kxz::ConfigGenerator generator(scale);
    const kxz::ConfigGenerator::Counts& want = generator.GetCounts();
    // Has to exist before Load to record what the loaders skip; a new one each round starts with
    // no lines.
    LoadRecorder skips;
    Load(generator);
    EXPECT_EQ(std::vector<std::string>(), skips.Lines())
        << "the generated files hold something the loaders pass over";

    const Loaded got = Count();
    EXPECT_EQ(want.networks, got.networks);
    EXPECT_EQ(want.platforms, got.platforms);
    EXPECT_EQ(want.switches, got.switches);
    // Slot bases are distinct, so every switch is in the lookup.
    EXPECT_EQ(want.switches, got.lookup);
    EXPECT_EQ(want.groups, got.groups);
    EXPECT_EQ(want.sources, got.sources);
    EXPECT_EQ(want.workstations, got.workstations);
    EXPECT_EQ(want.crashSources, got.crashSources);
    EXPECT_EQ(want.mcrPlatformSources, got.mcrPlatforms);
    EXPECT_EQ(want.mcrFavouriteNetworks, got.favourites);
    EXPECT_EQ(want.mcrPages, got.pages);
    EXPECT_EQ(want.mcrButtons, got.buttons);
    EXPECT_EQ(want.radioNetworks, got.radioNetworks);
    EXPECT_EQ(want.radioPlatforms, got.radioPlatforms);
    EXPECT_EQ(want.radioPlatforms, got.radioPlatformsBothSides);

    const Configuration* config = Configuration::Get();
    size_t masters = 0;
    // Asks one id past either end of 1 to the number of workstations: with 6 of them, ids 0 to 7.
    for (unsigned long id = 0; id <= want.workstations + 1; ++id)
      masters += config->IsWorkstationMaster(id) ? 1 : 0;
    EXPECT_EQ(want.masterWorkstations, masters);
    // Sources are coloured by the classes of the same file.
    EXPECT_NE("#777575", config->GetSourceColour(1));
  }
}

TEST(Generator, CountsGrowLinearlyWithTheScale) {
  // Kept as a copy, because the generator is a temporary that is gone after this statement.
  const kxz::ConfigGenerator::Counts one = kxz::ConfigGenerator(1).GetCounts();
  // Scale 1, written out, so that a change of the make-up shows here.
  EXPECT_EQ(4u, one.networks);
  // On average 120 / 4 = 30 platforms a network, and 720 / 120 = 6 switches a platform.
  EXPECT_EQ(120u, one.platforms);
  EXPECT_EQ(720u, one.switches);
  EXPECT_EQ(180u, one.sources);
  EXPECT_EQ(6u, one.workstations);
  EXPECT_EQ(40u, one.mcrPages);
  EXPECT_EQ(72u, one.radioPlatforms);

  const kxz::ConfigGenerator::Counts ten = kxz::ConfigGenerator(10).GetCounts();
  // Exact multiples leave no room for a fixed part: one extra switch at either scale would break
  // the equality with 10 * 720 = 7200.
  EXPECT_EQ(10 * one.networks, ten.networks);
  EXPECT_EQ(10 * one.switches, ten.switches);
  EXPECT_EQ(10 * one.sources, ten.sources);
  EXPECT_EQ(10 * one.workstations, ten.workstations);
  EXPECT_EQ(10 * one.mcrPlatformSources, ten.mcrPlatformSources);
  EXPECT_EQ(10 * one.mcrButtons, ten.mcrButtons);
  EXPECT_EQ(10 * one.radioPlatforms, ten.radioPlatforms);
  // Shared, not scaled.
  EXPECT_EQ(one.sourceClasses, ten.sourceClasses);
  EXPECT_EQ(one.crashSources, ten.crashSources);
}

TEST(Generator, FileSizesGrowWithTheScaleAndRepeat) {
  const kxz::ConfigGenerator one(1);
  const kxz::ConfigGenerator ten(10);
  const std::string files1[] = {one.Switching(), one.Mcr(), one.Chains()};
  const std::string files10[] = {ten.Switching(), ten.Mcr(), ten.Chains()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("file " + std::to_string(i));
    // About 100 KB per unit, so that scale 100 is about 10 MB.
    EXPECT_GT(files1[i].size(), 60u * 1000);
    EXPECT_LT(files1[i].size(), 140u * 1000);
    // The ratio is only near 10, since shared parts such as the source classes do not grow. A file
    // of 100000 bytes at scale 1 must come out between 900000 and 1100000 at scale 10.
    EXPECT_GT(files10[i].size(), 9 * files1[i].size());
    EXPECT_LT(files10[i].size(), 11 * files1[i].size());
  }
  // A fresh generator of the same scale must give the same bytes, so nothing that varies between
  // runs, such as the time, can go into these texts.
  EXPECT_EQ(files1[0], kxz::ConfigGenerator(1).Switching());
  EXPECT_EQ(files1[2], kxz::ConfigGenerator(1).Chains());
}

TEST(Generator, WriteFailsIntoAMissingDirectory) {
  TempDir dir;
  // Only the last part of the path is missing, so this also holds Write to not creating the
  // directory itself.
  EXPECT_FALSE(
      kxz::ConfigGenerator(1).Write(dir.Path().ToStdString() + "/missing", 1));
}

// The reason names the first file that failed and the system's text for it.
TEST(Generator, WriteTellsWhichFileFailedAndWhy) {
  TempDir dir;
  const std::string missing = dir.Path().ToStdString() + "/missing";
  std::string error;
  EXPECT_FALSE(kxz::ConfigGenerator(1).Write(missing, 1, &error));
  // All three files would fail here, so the switching name shows that it is tried first and that
  // its reason is kept. strerror supplies the text because its wording depends on the system.
  EXPECT_EQ(missing + "/kxziziziro_001.xml: " + strerror(ENOENT), error);
}

TEST(Generator, FileNamesFollowTheConfigurationNumber) {
  // Three digits is a minimum width: 7 is padded to 007, 100 fits exactly and 1234 keeps all four
  // digits.
  EXPECT_EQ("kxziziziro_007.xml", kxz::ConfigGenerator::SwitchingName(7));
  EXPECT_EQ("kxziziziro_mcr_1234.xml", kxz::ConfigGenerator::McrName(1234));
  EXPECT_EQ("kxziziziro_chains_100.xml", kxz::ConfigGenerator::ChainsName(100));
}

}  // namespace
