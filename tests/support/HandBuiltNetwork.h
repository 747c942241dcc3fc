// Networks built by hand in tests, platform by platform, as the switching
// loader builds them.
#ifndef KXZ_TESTS_SUPPORT_HANDBUILTNETWORK_H
#define KXZ_TESTS_SUPPORT_HANDBUILTNETWORK_H

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Switch.h"

typedef std::pair<const char*, unsigned int> SwitchEntry;  // name, slot base

// Adds a platform with switches to a hand-built network, as the loader does.
inline Platform* AddPlatform(Network* network, unsigned int position,
                             std::initializer_list<SwitchEntry> switches) {
  Platform* platform = new Platform(network, "p", "FM", position);
  for (const SwitchEntry& entry : switches) {
    EXPECT_TRUE(platform->AddSwitch(
        entry.first, new Switch(platform, entry.first, entry.second)));
  }
  EXPECT_TRUE(network->AddPlatform(position, platform));
  return platform;
}

#endif  // KXZ_TESTS_SUPPORT_HANDBUILTNETWORK_H
