// The switching configuration loader: the input is the local file of
// configuration 1. After the load the whole model is walked and every query
// called, checking what holds for any file: keys agree with what they key,
// back pointers point at the owner, the switch lookup holds exactly the
// switches of the model, and a load reports the same model whether or not a
// load observer listens.
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "common/IdList.h"
#include "csi/CSIClient.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"

using kxzfuzz::Note;

namespace {

// ConfigFile pads the number to three digits, so configuration 1 is read from a name ending in
// 001. The name has to agree with the LoadConfiguration(1) calls below, or the input would be
// written where those loads do not look.
const wxString kFile = "kxziziziro_001.xml";

// Checks a source platform's lookup and adds it to the fingerprint; Walk calls it for workstation
// and crash platforms alike.
void WalkSourcePlatform(const SourcePlatform* platform, std::string* out) {
  Note(out, wxString::Format("  source platform %lu \"%s\" \"%s\"",
                             platform->GetId(), platform->GetName(),
                             platform->GetType()));
  for (SourcePlatform::SourceMap::const_iterator it =
           platform->GetSourceBegin();
       it != platform->GetSourceEnd(); ++it) {
    // Comparing iterators, not values, shows that the lookup lands on this very entry. Walk tests
    // FindNetwork, FindPlatform and the like in the same way.
    KXZ_FUZZ_CHECK(platform->GetSource(it->first) == it, it->first);
    Note(out, wxString::Format("    %s -> %lu", it->first, it->second));
  }
  // XML 1.0 does not allow the character 1, so no file can define this id and the lookup has to
  // return the end.
  KXZ_FUZZ_CHECK(
      platform->GetSource("\x01 no such id") == platform->GetSourceEnd(), "");
}

// Everything that only reads; the fingerprint of the model.
std::string Walk(const Configuration* config) {
  std::string out;
  // This set and indexes are filled on the way through the networks and compared with the switch
  // lookup afterwards. indexes holds a number once even when several switches share it.
  std::set<const Switch*> switches;
  std::set<unsigned long> indexes;

  size_t networks = 0;
  for (Configuration::NetworkMap::const_iterator n = config->GetNetworksBegin();
       n != config->GetNetworksEnd(); ++n, ++networks) {
    const Network* network = n->second;
    KXZ_FUZZ_CHECK(network != nullptr, "");
    KXZ_FUZZ_CHECK(network->GetId() == n->first, network->GetName());
    KXZ_FUZZ_CHECK(config->FindNetwork(n->first) == n, network->GetName());
    Note(&out,
         wxString::Format(
             "network %lu \"%s\" ro=%d button=%u mvp=%d pin=\"%s\"", n->first,
             network->GetName(), network->IsReadOnly(), network->GetButtonId(),
             network->ShowOnMvp(), network->GetPin()));
    // Locks are state of the running application, so a fresh load has none. Exercise can set the
    // offer lock, which is why it must not run before a walk.
    KXZ_FUZZ_CHECK(!network->GetOfferLock() && !network->GetRequestLock(),
                   network->GetName());

    std::set<Platform*> platforms;
    for (Network::PlatformMap::const_iterator p = network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      Platform* platform = p->second;
      platforms.insert(platform);
      // Position 0 marks a platform to be skipped, so none may reach the model with it.
      KXZ_FUZZ_CHECK(p->first != 0, platform->GetName());
      KXZ_FUZZ_CHECK(platform->GetPosition() == p->first, platform->GetName());
      KXZ_FUZZ_CHECK(platform->GetNetwork() == network, platform->GetName());
      KXZ_FUZZ_CHECK(network->FindPlatform(p->first) == p, platform->GetName());
      KXZ_FUZZ_CHECK(!platform->GetSelected(), platform->GetName());
      Note(&out,
           wxString::Format("  platform %lu \"%s\" \"%s\" switches=%zu",
                            p->first, platform->GetName(), platform->GetType(),
                            platform->GetNumberOfSwitches()));
      size_t count = 0;
      for (Platform::SwitchMap::const_iterator s = platform->GetSwitchBegin();
           s != platform->GetSwitchEnd(); ++s, ++count) {
        const Switch* sw = s->second;
        switches.insert(sw);
        indexes.insert(sw->GetIndex());
        KXZ_FUZZ_CHECK(sw->GetName() == s->first, s->first);
        KXZ_FUZZ_CHECK(sw->GetPlatform() == platform, s->first);
        KXZ_FUZZ_CHECK(platform->GetSwitch(s->first) == s, s->first);
        // A switch in slot 70 has index 7. The index is checked against the slot kept in the
        // model, not against the slot_base of the file.
        KXZ_FUZZ_CHECK(sw->GetIndex() == sw->GetSlot() / 10, s->first);
        // State comes from the application, never from the file.
        KXZ_FUZZ_CHECK(
            sw->GetSource() == -1 && sw->GetNext() == 0 &&
                sw->GetStatus() == 0 && sw->GetWorkstationOffering() == 0 &&
                sw->GetWorkstationRequesting() == 0 && sw->GetMaster() == 0 &&
                sw->GetComparisonStatus().empty() &&
                sw->GetTielineSources().empty(),
            s->first);
        // The upper bound is included, so kAllowedFlags itself is asked for as well and has to
        // answer false like the flags below it.
        for (unsigned int i = 0; i <= Switch::kAllowedFlags; ++i) {
          KXZ_FUZZ_CHECK(!sw->IsAllowed(i), s->first);
        }
        Note(&out, wxString::Format("    switch \"%s\" slot=%u sustaining=%d",
                                    s->first, sw->GetSlot(),
                                    sw->GetSustainingSource()));
      }
      KXZ_FUZZ_CHECK(count == platform->GetNumberOfSwitches(),
                     platform->GetName());
    }

    // Groups come after the platform loop because the member check needs the complete platforms
    // set.
    for (Network::GroupMap::const_iterator g = network->GetGroupsBegin();
         g != network->GetGroupsEnd(); ++g) {
      KXZ_FUZZ_CHECK(network->FindGroup(g->first) == g, g->first);
      std::set<unsigned long> positions;
      for (Platform* member : g->second.platforms) {
        KXZ_FUZZ_CHECK(platforms.count(member) == 1, g->first);
        positions.insert(member->GetPosition());
      }
      Note(&out,
           wxString::Format("  group \"%s\" panel \"%s\" {%s}", g->first,
                            g->second.panel, kxz::IdList::Write(positions)));
      // A group has to be offered on the panel it names itself; true makes Index compare with
      // case.
      const wxArrayString offered = network->GetGroups(g->second.panel);
      KXZ_FUZZ_CHECK(offered.Index(g->first, true) != wxNOT_FOUND, g->first);
      const Network::SwitchIndexSet selection =
          network->GetGroupSelection(g->first);
      // A selected index may be negative; either it or its negation must be the index of a switch
      // met so far. For -5, u is 4294967291 and 0u - u is 5. Unsigned negation also copes with the
      // smallest int, whose signed negation would overflow.
      for (int index : selection) {
        const uint32_t u = static_cast<uint32_t>(index);
        KXZ_FUZZ_CHECK(indexes.count(u) == 1 || indexes.count(0u - u) == 1,
                       g->first);
      }
    }
    network->GetGroups("All");
    network->GetGroupSelection("ALL");
    KXZ_FUZZ_CHECK(network->GetGroupSelection("\x01 no such group").empty(),
                   network->GetName());
    KXZ_FUZZ_CHECK(!network->CheckPin(wxString()) || !network->GetPin().empty(),
                   network->GetName());
  }
  KXZ_FUZZ_CHECK(networks == config->GetNumberOfNetworks(), "");

  // The lookup holds one switch of the model for each index in it, and
  // nothing else.
  std::set<unsigned long> looked_up;
  for (Configuration::SwitchMap::const_iterator s = config->GetSwitchesBegin();
       s != config->GetSwitchesEnd(); ++s) {
    KXZ_FUZZ_CHECK(switches.count(s->second) == 1,
                   wxString::Format("lookup %lu", s->first));
    KXZ_FUZZ_CHECK(s->second->GetIndex() == s->first,
                   wxString::Format("lookup %lu", s->first));
    KXZ_FUZZ_CHECK(config->FindSwitch(s->first) == s, "");
    looked_up.insert(s->first);
    Note(&out, wxString::Format("lookup %lu -> %s/%s", s->first,
                                s->second->GetPlatform()->GetName(),
                                s->second->GetName()));
  }
  // Two switches may share an index: the lookup then holds one of them, and the sets still agree
  // because indexes kept the number once.
  KXZ_FUZZ_CHECK(looked_up == indexes, "switch lookup");

  for (Configuration::SourceMap::const_iterator s = config->GetSourcesBegin();
       s != config->GetSourcesEnd(); ++s) {
    const Source& source = s->second;
    KXZ_FUZZ_CHECK(source.GetIndex() == s->first, source.GetName());
    // The key is cut to unsigned int for the call, so a key above 4294967295 would not find its
    // own entry and would fail here.
    KXZ_FUZZ_CHECK(config->FindSource(static_cast<unsigned int>(s->first)) == s,
                   source.GetName());
    // GetSourceName and GetSourceColour take a signed index, so a source at 4294967295 is asked
    // for as -1 and one at 4294967294 as -2. The check leaves out -2, for which the name is empty
    // whatever the file holds, as tested after the loop.
    const int as_int = static_cast<int>(static_cast<uint32_t>(s->first));
    KXZ_FUZZ_CHECK(
        as_int == -2 || config->GetSourceName(as_int) == source.GetName(),
        source.GetName());
    std::set<unsigned long> excluded(source.GetExcludedBegin(),
                                     source.GetExcludedEnd());
    for (unsigned long id : excluded) {
      KXZ_FUZZ_CHECK(source.IsNetworkExcluded(id), source.GetName());
    }
    Note(&out, wxString::Format("source %lu \"%s\" class \"%s\" colour %s "
                                "excluded {%s}",
                                s->first, source.GetName(), source.GetClass(),
                                config->GetSourceColour(as_int),
                                kxz::IdList::Write(excluded)));
    for (Source::MonitorMap::const_iterator m = source.GetMonitorsBegin();
         m != source.GetMonitorsEnd(); ++m) {
      KXZ_FUZZ_CHECK(source.GetMonitorIndex(m->first) == m->second, m->first);
      Note(&out,
           wxString::Format("  monitor \"%s\" -> %lu", m->first, m->second));
    }
  }
  KXZ_FUZZ_CHECK(config->GetSourceName(-2).empty(), "");
  KXZ_FUZZ_CHECK(config->GetSourceColour(-2) == "#000000", "");
  // As an unsigned number -1 is 4294967295, an index that a file may give to a source. The error
  // name and colour are expected just when no source has it.
  if (config->FindSource(4294967295u) == config->GetSourcesEnd()) {
    KXZ_FUZZ_CHECK(config->GetSourceName(-1) == "ERROR", "");
    KXZ_FUZZ_CHECK(config->GetSourceColour(-1) == "#aa0000", "");
  }

  for (Configuration::WorkstationMap::const_iterator w =
           config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    const Workstation* station = w->second;
    KXZ_FUZZ_CHECK(station->GetId() == w->first, "");
    KXZ_FUZZ_CHECK(config->FindWorkstation(w->first) == w, "");
    std::set<unsigned long> nets(station->GetNetworksBegin(),
                                 station->GetNetworksEnd());
    KXZ_FUZZ_CHECK(station->GetNetworkString() == kxz::IdList::Write(nets),
                   station->GetNetworkString());
    for (unsigned long id : nets) {
      KXZ_FUZZ_CHECK(station->CanControlNetwork(id), "");
    }
    Note(&out, wxString::Format("workstation %lu remote=%d master=%d {%s}",
                                w->first, station->IsRemote(),
                                config->IsWorkstationMaster(w->first),
                                station->GetNetworkString()));
    for (Workstation::SourcePlatformMap::const_iterator p =
             station->GetSourcePlatformBegin();
         p != station->GetSourcePlatformEnd(); ++p) {
      Note(&out, "  type \"" + p->first + "\"");
      KXZ_FUZZ_CHECK(station->GetSourcePlatform(p->first) == p, p->first);
      WalkSourcePlatform(p->second, &out);
    }
  }
  for (Configuration::MasterSet::const_iterator m =
           config->GetMasterWorkstationsBegin();
       m != config->GetMasterWorkstationsEnd(); ++m) {
    KXZ_FUZZ_CHECK(config->IsWorkstationMaster(*m), "");
    Note(&out, wxString::Format("master %lu", *m));
  }
  // The loop above asks about masters alone. These fixed ids can also be missing from the set, so
  // a wrong yes is caught too; std::find goes through the set without using IsWorkstationMaster.
  for (unsigned long id : {0ul, 1ul, 2ul, 4294967295ul}) {
    KXZ_FUZZ_CHECK(config->IsWorkstationMaster(id) ==
                       (std::find(config->GetMasterWorkstationsBegin(),
                                  config->GetMasterWorkstationsEnd(),
                                  id) != config->GetMasterWorkstationsEnd()),
                   "");
  }
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    Note(&out, "crash");
    WalkSourcePlatform(crash, &out);
  }
  return out;
}

// The operations through which the application keeps state in the model.
void Exercise(Configuration* config) {
  for (Configuration::NetworkMap::const_iterator n = config->GetNetworksBegin();
       n != config->GetNetworksEnd(); ++n) {
    Network* network = n->second;
    for (Network::GroupMap::const_iterator g = network->GetGroupsBegin();
         g != network->GetGroupsEnd(); ++g) {
      network->SelectGroup(g->first);
      for (Platform* member : g->second.platforms) {
        KXZ_FUZZ_CHECK(member->GetSelected(), g->first);
        KXZ_FUZZ_CHECK(network->GetPlatformSelected(member->GetPosition()),
                       g->first);
      }
    }
    network->SelectGroup("\x01 no such group");
    network->SelectAllPlatforms(true);
    for (Network::PlatformMap::const_iterator p = network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      // With everything selected, one toggle must leave the platform unselected. The returned true
      // is therefore not the new state, which the next line finds false.
      KXZ_FUZZ_CHECK(network->TogglePlatform(p->first), "");
      KXZ_FUZZ_CHECK(!network->GetPlatformSelected(p->first), "");
      for (Platform::SwitchMap::const_iterator s = p->second->GetSwitchBegin();
           s != p->second->GetSwitchEnd(); ++s) {
        // Our own number plus one stands for some other workstation offering the switch; the offer
        // lock checked below is expected to come from this.
        s->second->SetWorkstationOffering(GetClient()->GetWorkstation() + 1);
        s->second->SetSource(1);
        p->second->SwitchSourceChanged(s->second);
      }
    }
    network->CheckLock();
    // Tests for a first platform before following the iterator to it. Every switch was offered
    // above, so one switch on that platform is enough to demand the lock.
    if (network->GetPlatformsBegin() != network->GetPlatformsEnd() &&
        network->GetPlatformsBegin()->second->GetNumberOfSwitches() > 0) {
      KXZ_FUZZ_CHECK(network->GetOfferLock(), network->GetName());
    }
    network->CheckPin("1234");
  }
}

// Used after a failed load and after Clear: both must leave nothing of a model behind, half-read
// networks included.
void CheckEmpty(const Configuration* config) {
  KXZ_FUZZ_CHECK(config->GetNumberOfNetworks() == 0, "");
  KXZ_FUZZ_CHECK(config->GetNetworksBegin() == config->GetNetworksEnd(), "");
  KXZ_FUZZ_CHECK(config->GetSwitchesBegin() == config->GetSwitchesEnd(), "");
  KXZ_FUZZ_CHECK(config->GetSourcesBegin() == config->GetSourcesEnd(), "");
  KXZ_FUZZ_CHECK(config->GetWorkstationsBegin() == config->GetWorkstationsEnd(),
                 "");
  KXZ_FUZZ_CHECK(config->GetCrashPlatform() == nullptr, "");
  KXZ_FUZZ_CHECK(config->GetMasterWorkstationsBegin() ==
                     config->GetMasterWorkstationsEnd(),
                 "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  return 0;
}

// Runs one input through load, walk, observed load, exercise and clear, in that order: both
// fingerprints have to be taken before Exercise changes the model.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The loader reads a file, not memory, so the bytes go to the place where configuration 1 has
  // its local copy.
  const wxString path = kxzfuzz::WriteLocal(kFile, data, size);
  // A configuration of its own for each input: the source-class table
  // outlives Clear, and would make one input depend on those before it.
  Configuration own;
  Configuration* config = &own;

  const bool loaded = config->LoadConfiguration(1);
  if (!loaded) CheckEmpty(config);
  // Taken after a failed load too; the model is then empty and so is the text, since each Note
  // sits inside a loop or the crash branch.
  const std::string quiet = Walk(config);

  // Loads the same object a second time, with no Clear in the callbacks, so a load has to replace
  // the earlier model rather than add to it for the result and the fingerprint to agree with
  // loaded and quiet.
  kxzfuzz::CheckObservedLoad(
      path, loaded, quiet, [&] { return config->LoadConfiguration(1); },
      [&] { return Walk(config); });

  Exercise(config);
  config->Clear();
  CheckEmpty(config);
  return 0;
}
