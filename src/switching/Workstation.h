/// \file
/// A control workstation: its number, the networks it may control, whether it
/// is remote, and its source platforms by platform type.
#ifndef KXZ_SWITCHING_WORKSTATION_H
#define KXZ_SWITCHING_WORKSTATION_H

#include <map>
#include <set>

#include <wx/string.h>

#include "common/Export.h"

class SourcePlatform;

/// Owns its source platforms and frees them when destroyed, so it is handled
/// by pointer and never copied. Not thread-safe; use from one thread.
class KXZ_API Workstation {
 public:
  /// Platform type -> owned platform, types in wxString::Cmp order.
  typedef std::map<wxString, SourcePlatform*> SourcePlatformMap;
  /// Network ids, ascending.
  typedef std::set<unsigned long> NetworkSet;

  /// No source platforms, no networks, not remote.
  explicit Workstation(unsigned long id);
  /// Frees its source platforms.
  ~Workstation();
  /** @{ */
  /// Not copyable.
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;
  /** @} */

  /// The workstation number, its key in the configuration's map.
  unsigned long GetId() const;

  /// Takes ownership and returns true when no platform of the type is held;
  /// otherwise, or for a null platform, returns false and the platform stays
  /// with the caller.
  bool AddSourcePlatform(const wxString& type, SourcePlatform* platform);
  /// GetSourcePlatformEnd() when no platform of the type is held.
  SourcePlatformMap::const_iterator GetSourcePlatform(
      const wxString& type) const;
  /** @{ */
  /// The source platforms, by type.
  SourcePlatformMap::const_iterator GetSourcePlatformBegin() const;
  SourcePlatformMap::const_iterator GetSourcePlatformEnd() const;
  /** @} */

  /// Adding an id the workstation holds already is not an error.
  void AddNetwork(unsigned long id);
  /// Removing an id the workstation does not hold is not an error.
  void RemoveNetwork(unsigned long id);
  /// Whether the workstation holds the network id.
  bool CanControlNetwork(unsigned long id) const;
  /** @{ */
  /// The networks it may control, ascending id.
  NetworkSet::const_iterator GetNetworksBegin() const;
  NetworkSet::const_iterator GetNetworksEnd() const;
  /** @} */

  /// Replaces the networks by the ids of an id list such as "1,3-5"; a range
  /// of more than 65536 ids stands for nothing, as does any item that does
  /// not read.
  void SetNetworks(const wxString& text);
  /// Ascending ids joined by "," without ranges; "" for no networks.
  wxString GetNetworkString() const;

  /** @{ */
  /// Whether the workstation is remote; stored for the application.
  void SetRemote(bool remote);
  bool IsRemote() const;
  /** @} */

 private:
  unsigned long id_;
  SourcePlatformMap platforms_;
  NetworkSet networks_;
  bool remote_;
};

#endif  // KXZ_SWITCHING_WORKSTATION_H
