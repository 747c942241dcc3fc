/*
 * Holds what a workstation may control, as a set of network ids, and the source platforms it owns,
 * keyed by type. The ids can be edited singly or replaced from a text list, and both ways act on
 * the same set.
 */
#include "switching/Workstation.h"

#include "common/IdList.h"

#include "switching/SourcePlatform.h"

Workstation::Workstation(unsigned long id) : id_(id), remote_(false) {}

Workstation::~Workstation() {
  // SourcePlatform.h is needed here: the class header only declares the type, and delete must see
  // its destructor.
  for (SourcePlatformMap::value_type& entry : platforms_) delete entry.second;
}

unsigned long Workstation::GetId() const { return id_; }

bool Workstation::AddSourcePlatform(const wxString& type,
                                    SourcePlatform* platform) {
  // A null entry would be handed out to every reader of the platforms.
  if (platform == nullptr) return false;
  // insert leaves a platform already held under the type in place, so its pointer is not lost.
  return platforms_.insert(SourcePlatformMap::value_type(type, platform))
      .second;
}

Workstation::SourcePlatformMap::const_iterator Workstation::GetSourcePlatform(
    const wxString& type) const {
  return platforms_.find(type);
}

Workstation::SourcePlatformMap::const_iterator
Workstation::GetSourcePlatformBegin() const {
  return platforms_.begin();
}

Workstation::SourcePlatformMap::const_iterator
Workstation::GetSourcePlatformEnd() const {
  return platforms_.end();
}

void Workstation::AddNetwork(unsigned long id) { networks_.insert(id); }

void Workstation::RemoveNetwork(unsigned long id) { networks_.erase(id); }

bool Workstation::CanControlNetwork(unsigned long id) const {
  return networks_.count(id) != 0;
}

Workstation::NetworkSet::const_iterator Workstation::GetNetworksBegin() const {
  return networks_.begin();
}

Workstation::NetworkSet::const_iterator Workstation::GetNetworksEnd() const {
  return networks_.end();
}

void Workstation::SetNetworks(const wxString& text) {
  // Ids added singly with AddNetwork go as well, and a text with no readable id leaves no
  // networks.
  networks_.clear();
  kxz::IdList::Collect(text, &networks_);
}

wxString Workstation::GetNetworkString() const {
  // Ranges are not restored: a list set as "1,3-5" comes back as "1,3,4,5".
  return kxz::IdList::Write(networks_);
}

void Workstation::SetRemote(bool remote) { remote_ = remote; }

bool Workstation::IsRemote() const { return remote_; }
