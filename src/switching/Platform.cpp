/*
 * Keeps a platform's switches in a map ordered by name and hands out iterators into it. The name,
 * type, position and network are fixed at construction; only the selection and the switch map
 * change later. A switch's notification travels up through the network pointer, with this platform
 * added as an argument.
 */
#include "switching/Platform.h"

#include "switching/Network.h"
#include "switching/Switch.h"

Platform::Platform(Network* network, const wxString& name, const wxString& type,
                   unsigned int position)
    : network_(network),
      name_(name),
      type_(type),
      position_(position),
      selected_(false) {}

Platform::~Platform() {
  // Switch.h is included because delete needs the complete type. The stale pointers last only
  // until the map is destroyed after this body.
  for (SwitchMap::value_type& entry : switches_) delete entry.second;
}

Network* Platform::GetNetwork() const { return network_; }
const wxString& Platform::GetName() const { return name_; }
const wxString& Platform::GetType() const { return type_; }
unsigned int Platform::GetPosition() const { return position_; }

Platform::SwitchMap::const_iterator Platform::GetSwitchBegin() const {
  return switches_.begin();
}

Platform::SwitchMap::const_iterator Platform::GetSwitchEnd() const {
  return switches_.end();
}

size_t Platform::GetNumberOfSwitches() const { return switches_.size(); }

Platform::SwitchMap::const_iterator Platform::GetSwitch(
    const wxString& name) const {
  return switches_.find(name);
}

bool Platform::AddSwitch(const wxString& name, Switch* sw) {
  // emplace never replaces an entry, so the switch held first stays reachable for the destructor.
  return switches_.emplace(name, sw).second;
}

bool Platform::GetSelected() const { return selected_; }
void Platform::SetSelected(bool selected) { selected_ = selected; }

void Platform::SwitchSourceChanged(Switch* sw) {
  // A platform made by the application may belong to no network.
  if (network_) network_->SwitchSourceChanged(this, sw);
}
