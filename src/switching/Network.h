/// \file
/// A radio network of the switching configuration: its platforms by
/// position, its platform groups, the platform selection, the two control
/// locks and the PIN check.
#ifndef KXZ_SWITCHING_NETWORK_H
#define KXZ_SWITCHING_NETWORK_H

#include <stdint.h>

#include <map>
#include <set>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "common/Export.h"

class Platform;
class Switch;

/// Owned by the configuration; owns its platforms and destroys them with
/// itself. Groups point at platforms of this network without owning them.
/// Selection, locks and PIN are never read from the file and are lost when
/// the network is. Use from the application's thread only.
class KXZ_API Network {
 public:
  /// Position -> owned platform, ascending.
  typedef std::map<unsigned long, Platform*> PlatformMap;

  /// A named set of the network's platforms, offered on one panel or, with
  /// the panel "All", on every panel.
  struct Group {
    wxString panel;  //!< the panel it is offered on, or "All"
    /// Not owned; ordered by address, so the order means nothing.
    std::set<Platform*> platforms;
  };
  /// Group name -> group, names compare case-sensitively.
  typedef std::map<wxString, Group> GroupMap;

  /// Switch indexes of GetGroupSelection, ascending.
  typedef std::set<int> SwitchIndexSet;

  /// Id 0, not read-only; otherwise as the constructor below.
  Network();
  /// Button id 4294967295, both locks false, MVP flag set, empty PIN.
  Network(const wxString& name, unsigned long id, bool readOnly);
  /// Destroys its platforms.
  ~Network();
  /** @{ */
  /// Not copyable.
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;
  /** @} */

  /// The network id, its key in the configuration's map.
  unsigned long GetId() const;
  /// The name as written.
  const wxString& GetName() const;
  /// Stored for the application; the library does not act on it.
  bool IsReadOnly() const;

  /** @{ */
  /// Ascending position.
  PlatformMap::const_iterator GetPlatformsBegin() const;
  PlatformMap::const_iterator GetPlatformsEnd() const;
  /** @} */
  /// GetPlatformsEnd() when no platform stands at the position.
  PlatformMap::const_iterator FindPlatform(unsigned long position) const;
  /// Takes ownership and returns true; when the position is taken it stores
  /// nothing and returns false, and the platform stays with the caller.
  bool AddPlatform(unsigned long position, Platform* platform);

  /// Notification hook for a switch whose source changed; does nothing.
  void SwitchSourceChanged(Platform* platform, Switch* sw);

  /** @{ */
  /// An identifier the application assigns; the library does not use it.
  void SetButtonId(unsigned int id);
  unsigned int GetButtonId() const;
  /** @} */
  /** @{ */
  /// Whether the network is shown on the MVP; "mvp" in the file.
  void SetMvp(bool show);
  bool ShowOnMvp() const;
  /** @} */

  /// Adds a group unless the name is taken, in which case the existing group
  /// keeps its panel and members. platforms is an id list of positions
  /// ("1,3-5"); numbers that name no platform are passed over, and a range
  /// costs nothing for the positions it spans without a platform.
  void AddGroup(const wxString& name, const wxString& platforms,
                const wxString& panel);
  /// The groups offered on panel (their panel is "All" or equals it, both
  /// exactly), in group-name order.
  wxArrayString GetGroups(const wxString& panel) const;
  /** @{ */
  /// Ascending group name.
  GroupMap::const_iterator GetGroupsBegin() const;
  GroupMap::const_iterator GetGroupsEnd() const;
  /** @} */
  /// Exact name; GetGroupsEnd() when there is none.
  GroupMap::const_iterator FindGroup(const wxString& name) const;

  /// Deselects every platform, then selects the members of the named group;
  /// an unknown name leaves nothing selected.
  void SelectGroup(const wxString& name);
  /// The switch indexes of the group's platforms, and the negated indexes of
  /// the other platforms' switches; "ALL" gives every index of the network
  /// and an unknown name the empty set.
  SwitchIndexSet GetGroupSelection(const wxString& name) const;
  /// False, changing nothing, when no platform stands at the position.
  bool TogglePlatform(unsigned long position);
  /// Selects (or deselects) every platform of the network.
  void SelectAllPlatforms(bool selected);
  /// False when no platform stands at the position.
  bool GetPlatformSelected(unsigned long position) const;

  /// Sets the offer (request) lock when some switch of the network is
  /// offered (requested) by a workstation other than this one, as the
  /// control-system client numbers it. The locks keep that result until the
  /// next call.
  void CheckLock();
  /// The offer lock as the last CheckLock left it; false before.
  bool GetOfferLock() const;
  /// The request lock as the last CheckLock left it; false before.
  bool GetRequestLock() const;

  /** @{ */
  /// The PIN is the lowercase hexadecimal MD5 digest of the PIN, stored as
  /// given; nothing digests it here.
  void SetPin(const wxString& pin);
  const wxString& GetPin() const;
  /** @} */
  /// True exactly when the digest of typed equals the stored PIN, compared
  /// case-sensitively; so never while the PIN is empty.
  bool CheckPin(const wxString& typed) const;

 private:
  wxString name_;
  uint32_t id_;
  PlatformMap platforms_;
  wxString pin_;
  bool read_only_;
  GroupMap groups_;
  uint32_t button_id_;
  bool offer_lock_;
  bool request_lock_;
  bool mvp_;
};

#endif  // KXZ_SWITCHING_NETWORK_H
