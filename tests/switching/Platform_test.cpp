/*
 * Checks how a platform files its switches by name and how it behaves without a network. Names are
 * case-sensitive keys, and iteration follows character codes, so capitals precede small letters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HandBuiltNetwork.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Switch.h"

namespace {

TEST(Platform, SwitchesByExactNameInCharacterOrder) {
  Network network("N", 1, false);
  Platform* platform = AddPlatform(&network, 3, {{"b", 1}, {"A1", 2}});
  EXPECT_EQ(&network, platform->GetNetwork());
  EXPECT_EQ(3u, platform->GetPosition());
  EXPECT_FALSE(platform->GetSelected());

  // Allocated with new because an accepted switch passes to the platform; the one below is refused
  // and can therefore live on the stack.
  Switch* lower = new Switch(platform, "a1", 3);
  Switch same(platform, "A1", 4);
  EXPECT_TRUE(platform->AddSwitch("a1", lower));
  EXPECT_FALSE(platform->AddSwitch("A1", &same));  // stays with the caller
  EXPECT_EQ(2u, platform->GetSwitch("A1")->second->GetIndex());
  EXPECT_TRUE(platform->GetSwitch("B") == platform->GetSwitchEnd());

  std::vector<wxString> names;
  for (Platform::SwitchMap::const_iterator it = platform->GetSwitchBegin();
       it != platform->GetSwitchEnd(); ++it) {
    names.push_back(it->first);
  }
  EXPECT_EQ((std::vector<wxString>{"A1", "a1", "b"}), names);
  EXPECT_EQ(3u, platform->GetNumberOfSwitches());
}

TEST(Platform, SwitchSourceChangedWithoutNetwork) {
  Platform platform(nullptr, "alone", "", 1);
  Switch sw(&platform, "A", 1);
  // With a null network there is nobody to notify, and the call must simply return.
  platform.SwitchSourceChanged(&sw);
  EXPECT_EQ(nullptr, platform.GetNetwork());
}

}  // namespace
