/*
 * Deals out starting sources network by network. FindController picks the workstation, Offered
 * reduces its sources for a platform type to those the network may carry, and Put hands them to
 * the platform's switches in turn. Nothing is kept here; the result lives in the switches of the
 * loaded configuration.
 */
#include "StartSources.h"

#include <set>

#include <kxzizizirolib.h>

namespace {

// The offered sources of a type that the network may carry, ascending.
std::set<unsigned long> Offered(const Configuration& config,
                                const Workstation& workstation,
                                const wxString& type, unsigned long network) {
  // The set both sorts the indexes and drops repeats, so a source offered twice takes only one
  // turn in Put.
  std::set<unsigned long> indexes;
  Workstation::SourcePlatformMap::const_iterator platform =
      workstation.GetSourcePlatform(type);
  if (platform == workstation.GetSourcePlatformEnd()) return indexes;
  for (SourcePlatform::SourceMap::const_iterator it =
           platform->second->GetSourceBegin();
       it != platform->second->GetSourceEnd(); ++it) {
    Configuration::SourceMap::const_iterator source =
        config.FindSource(static_cast<unsigned int>(it->second));
    if (source != config.GetSourcesEnd() &&
        !source->second.IsNetworkExcluded(network)) {
      indexes.insert(it->second);
    }
  }
  return indexes;
}

}  // namespace

const Workstation* StartSources::FindController(unsigned long network) {
  const Configuration* config = Configuration::Get();
  for (Configuration::WorkstationMap::const_iterator it =
           config->GetWorkstationsBegin();
       it != config->GetWorkstationsEnd(); ++it) {
    if (it->second->CanControlNetwork(network)) return it->second;
  }
  return nullptr;
}

void StartSources::Put() {
  Configuration* config = Configuration::Get();
  for (Configuration::NetworkMap::const_iterator net =
           config->GetNetworksBegin();
       net != config->GetNetworksEnd(); ++net) {
    const Workstation* workstation = FindController(net->first);
    if (!workstation) continue;
    for (Network::PlatformMap::const_iterator it =
             net->second->GetPlatformsBegin();
         it != net->second->GetPlatformsEnd(); ++it) {
      Platform* platform = it->second;
      const std::set<unsigned long> offered =
          Offered(*config, *workstation, platform->GetType(), net->first);
      // Besides leaving the switches as they are, this keeps the loop below from dereferencing the
      // end of an empty set.
      if (offered.empty()) continue;
      // Starts afresh for each platform, so every platform's first switch gets the lowest source.
      std::set<unsigned long>::const_iterator next = offered.begin();
      for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
           sw != platform->GetSwitchEnd(); ++sw) {
        sw->second->SetSource(static_cast<int>(*next));
        // Told only after SetSource, when the switch already holds its new source.
        platform->SwitchSourceChanged(sw->second);
        // With sources 3 and 5 and three switches, the switches get 3, 5 and 3.
        if (++next == offered.end()) next = offered.begin();
      }
    }
  }
}
