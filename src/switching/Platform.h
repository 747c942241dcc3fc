/// \file
/// A platform (transmitter site) of a network, at a numbered position, with
/// its named switches.
#ifndef KXZ_SWITCHING_PLATFORM_H
#define KXZ_SWITCHING_PLATFORM_H

#include <stddef.h>
#include <stdint.h>

#include <map>

#include <wx/string.h>

#include "common/Export.h"

class Network;
class Switch;

/// Owned by its network; owns its switches and destroys them with itself.
/// The network pointer does not own. Use from the application's thread only.
class KXZ_API Platform {
 public:
  /// Switch name -> owned switch; names compare case-sensitively.
  typedef std::map<wxString, Switch*> SwitchMap;

  /// Not selected, no switches.
  Platform(Network* network, const wxString& name, const wxString& type,
           unsigned int position);
  /// Destroys its switches.
  ~Platform();
  /** @{ */
  /// Not copyable.
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  /** @} */

  /// The network the platform belongs to.
  Network* GetNetwork() const;
  /// The name as written.
  const wxString& GetName() const;
  /// Free text, not interpreted by the library.
  const wxString& GetType() const;
  /// The key in the network's platform map; never 0 for a loaded platform.
  unsigned int GetPosition() const;

  /** @{ */
  /// Ascending name.
  SwitchMap::const_iterator GetSwitchBegin() const;
  SwitchMap::const_iterator GetSwitchEnd() const;
  /** @} */
  /// The number of switches held.
  size_t GetNumberOfSwitches() const;
  /// Case-sensitive; GetSwitchEnd() when the platform has no such switch.
  SwitchMap::const_iterator GetSwitch(const wxString& name) const;
  /// Takes ownership and returns true; when the name is taken it stores
  /// nothing and returns false, and the switch stays with the caller.
  bool AddSwitch(const wxString& name, Switch* sw);

  /** @{ */
  /// Whether the platform is selected; the network's selection calls set it.
  bool GetSelected() const;
  void SetSelected(bool selected);
  /** @} */

  /// Passes the notification on to the network (which ignores it).
  void SwitchSourceChanged(Switch* sw);

 private:
  Network* network_;
  wxString name_;
  wxString type_;
  uint32_t position_;
  bool selected_;
  SwitchMap switches_;
};

#endif  // KXZ_SWITCHING_PLATFORM_H
