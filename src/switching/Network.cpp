/*
 * Keeps one network's platforms by position and works across them: selecting platforms, resolving
 * named groups to switch indexes and finding switches held by other workstations. Groups store
 * pointers taken from the platform map while AddGroup runs, so platforms have to be added before
 * the groups that list them. Selection lives in the platforms themselves, whereas the two lock
 * flags are a snapshot that CheckLock rebuilds and the getters merely return. Positions given to
 * AddPlatform and to the lookups pass through the same NumberText::To32, so both sides agree on
 * the key.
 */
#include "switching/Network.h"

#include "common/IdList.h"
#include "common/NumberText.h"
#include "csi/Client.h"
#include "switching/Platform.h"
#include "switching/Switch.h"
#include "switching/md5.h"

namespace {

// The panel that offers a group everywhere, and the name that
// GetGroupSelection reads as the whole network; both compared exactly.
const char* const kAllPanels = "All";
const char* const kWholeNetwork = "ALL";

// Fetches this workstation's number at each test: the client may renumber.
bool HeldByOtherWorkstation(unsigned long workstation) {
  // Zero stands for no holder and is tested first, so the client is not asked about a free switch.
  // If this workstation is 7, then 0 and 7 give false and 9 gives true.
  return workstation != 0 &&
         workstation != NumberText::To32(GetClient()->GetWorkstation());
}

}  // namespace

Network::Network()
    : id_(0),
      read_only_(false),
      button_id_(0xFFFFFFFFu),
      offer_lock_(false),
      request_lock_(false),
      mvp_(true) {}

Network::Network(const wxString& name, unsigned long id, bool readOnly)
    : name_(name),
      id_(NumberText::To32(id)),
      read_only_(readOnly),
      button_id_(0xFFFFFFFFu),
      offer_lock_(false),
      request_lock_(false),
      mvp_(true) {}

Network::~Network() {
  for (PlatformMap::value_type& entry : platforms_) delete entry.second;
  // The groups point at the platforms just destroyed; they go with the map.
  groups_.clear();
}

unsigned long Network::GetId() const { return id_; }
const wxString& Network::GetName() const { return name_; }
bool Network::IsReadOnly() const { return read_only_; }

Network::PlatformMap::const_iterator Network::GetPlatformsBegin() const {
  return platforms_.begin();
}

Network::PlatformMap::const_iterator Network::GetPlatformsEnd() const {
  return platforms_.end();
}

Network::PlatformMap::const_iterator Network::FindPlatform(
    unsigned long position) const {
  return platforms_.find(NumberText::To32(position));
}

bool Network::AddPlatform(unsigned long position, Platform* platform) {
  // The pointer must not be null, since the selection, lock and group walks dereference it
  // unchecked. A platform added later does not join an existing group, even when its position lies
  // in a range that group was given.
  return platforms_.emplace(NumberText::To32(position), platform).second;
}

void Network::SwitchSourceChanged(Platform*, Switch*) {}

void Network::SetButtonId(unsigned int id) { button_id_ = id; }
unsigned int Network::GetButtonId() const { return button_id_; }
void Network::SetMvp(bool show) { mvp_ = show; }
bool Network::ShowOnMvp() const { return mvp_; }

void Network::AddGroup(const wxString& name, const wxString& platforms,
                       const wxString& panel) {
  const std::pair<GroupMap::iterator, bool> added =
      groups_.emplace(name, Group());
  // The name is claimed before the id list is read, so a duplicate costs no parsing, and a list
  // that matches no platform still leaves an empty group under that name.
  if (!added.second) return;
  Group& group = added.first->second;
  group.panel = panel;
  // Walk the platform map per range rather than the range itself, so that
  // "0-4294967295" costs one pass over the platforms.
  for (const kxz::IdList::Range& range : kxz::IdList::Read(platforms)) {
    // With platforms at 1, 4 and 9, the range 3-5 starts at 4, takes it, and stops at 9.
    // Overlapping ranges add a platform once, because the members form a set.
    for (PlatformMap::const_iterator it = platforms_.lower_bound(range.first);
         it != platforms_.end() && it->first <= range.last; ++it) {
      group.platforms.insert(it->second);
    }
  }
}

wxArrayString Network::GetGroups(const wxString& panel) const {
  wxArrayString names;
  for (const GroupMap::value_type& entry : groups_) {
    // Asking for the panel "All" makes both tests the same, so it returns just the groups marked
    // "All", not every group.
    if (entry.second.panel == kAllPanels || entry.second.panel == panel) {
      names.Add(entry.first);
    }
  }
  return names;
}

Network::GroupMap::const_iterator Network::GetGroupsBegin() const {
  return groups_.begin();
}

Network::GroupMap::const_iterator Network::GetGroupsEnd() const {
  return groups_.end();
}

Network::GroupMap::const_iterator Network::FindGroup(
    const wxString& name) const {
  return groups_.find(name);
}

void Network::SelectGroup(const wxString& name) {
  // Clearing comes before the lookup, so an unknown name still drops the old selection. "ALL" has
  // no special meaning here, unlike in GetGroupSelection.
  SelectAllPlatforms(false);
  const GroupMap::const_iterator group = groups_.find(name);
  if (group == groups_.end()) return;
  for (Platform* platform : group->second.platforms) {
    platform->SetSelected(true);
  }
}

Network::SwitchIndexSet Network::GetGroupSelection(const wxString& name) const {
  SwitchIndexSet indexes;
  const bool whole = name == kWholeNetwork;
  const Group* group = nullptr;
  if (!whole) {
    const GroupMap::const_iterator found = groups_.find(name);
    if (found == groups_.end()) return indexes;
    group = &found->second;
  }
  for (const PlatformMap::value_type& entry : platforms_) {
    const Platform* platform = entry.second;
    // For the whole network, group stays null; the left operand short-circuits and keeps it from
    // being dereferenced.
    const bool member = whole || group->platforms.count(entry.second) != 0;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw) {
      // Indexes are 32-bit; a negated index wraps as a 32-bit number does.
      const uint32_t index = sw->second->GetIndex();
      // Index 12 enters as 12 for a member; otherwise 0u - 12 is 4294967284, which converts to
      // -12. Index 0 yields 0 either way, so its sign cannot tell membership.
      indexes.insert(static_cast<int32_t>(member ? index : 0u - index));
    }
  }
  return indexes;
}

bool Network::TogglePlatform(unsigned long position) {
  const PlatformMap::iterator found =
      platforms_.find(NumberText::To32(position));
  if (found == platforms_.end()) return false;
  found->second->SetSelected(!found->second->GetSelected());
  return true;
}

void Network::SelectAllPlatforms(bool selected) {
  for (PlatformMap::value_type& entry : platforms_) {
    entry.second->SetSelected(selected);
  }
}

bool Network::GetPlatformSelected(unsigned long position) const {
  const PlatformMap::const_iterator found = FindPlatform(position);
  return found != platforms_.end() && found->second->GetSelected();
}

void Network::CheckLock() {
  // The loop can only raise the flags, so without this reset a lock would outlast the release of
  // its switch. Both flags are gathered in one pass, which therefore does not stop at the first
  // hit.
  offer_lock_ = false;
  request_lock_ = false;
  for (const PlatformMap::value_type& entry : platforms_) {
    const Platform* platform = entry.second;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw) {
      if (HeldByOtherWorkstation(sw->second->GetWorkstationOffering())) {
        offer_lock_ = true;
      }
      if (HeldByOtherWorkstation(sw->second->GetWorkstationRequesting())) {
        request_lock_ = true;
      }
    }
  }
}

bool Network::GetOfferLock() const { return offer_lock_; }
bool Network::GetRequestLock() const { return request_lock_; }

void Network::SetPin(const wxString& pin) { pin_ = pin; }
const wxString& Network::GetPin() const { return pin_; }

bool Network::CheckPin(const wxString& typed) const {
  md5 digest;
  return digest.md5Hash(typed) == pin_;
}
