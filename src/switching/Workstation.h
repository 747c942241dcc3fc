// A control workstation: its number, the networks it may control, whether it
// is remote, and its source platforms by platform type.
#ifndef KXZ_SWITCHING_WORKSTATION_H
#define KXZ_SWITCHING_WORKSTATION_H

#include <map>
#include <set>
#include <vector>

#include <wx/string.h>

#include "common/Export.h"
#include "common/IdList.h"

class SourcePlatform;

#if defined(__GNUC__) && !defined(_WIN32)
#  define KXZ_WORKSTATION_INTERNAL __attribute__((visibility("hidden")))
#else
#  define KXZ_WORKSTATION_INTERNAL
#endif

// Owns its source platforms and frees them when destroyed, so it is handled
// by pointer and never copied. Not thread-safe; use from one thread.
class KXZ_API Workstation {
 public:
  // Platform type -> owned platform, types in wxString::Cmp order.
  typedef std::map<wxString, SourcePlatform*> SourcePlatformMap;
  typedef std::set<unsigned long> NetworkSet;

  // No source platforms, no networks, not remote.
  explicit Workstation(unsigned long id);
  ~Workstation();
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  unsigned long GetId() const;

  // Takes ownership and returns true when no platform of the type is held;
  // otherwise, or for a null platform, returns false and the platform stays
  // with the caller.
  bool AddSourcePlatform(const wxString& type, SourcePlatform* platform);
  // GetSourcePlatformEnd() when no platform of the type is held.
  SourcePlatformMap::const_iterator GetSourcePlatform(
      const wxString& type) const;
  SourcePlatformMap::const_iterator GetSourcePlatformBegin() const;
  SourcePlatformMap::const_iterator GetSourcePlatformEnd() const;

  void AddNetwork(unsigned long id);
  // Removing an id the workstation does not hold is not an error.
  void RemoveNetwork(unsigned long id);
  bool CanControlNetwork(unsigned long id) const;
  NetworkSet::const_iterator GetNetworksBegin() const;
  NetworkSet::const_iterator GetNetworksEnd() const;

  // Replaces the networks by the ids of an id list such as "1,3-5"; a range
  // of more than kxz::IdList::kMaxIdsPerRange ids stands for nothing.
  void SetNetworks(const wxString& text);
  // The same; items that stand for nothing (or only for their first id) are
  // appended to *rejected when it is not null, so the loader can report them.
  // It names an internal type, so the shared library does not export it.
  KXZ_WORKSTATION_INTERNAL void SetNetworks(
      const wxString& text, std::vector<kxz::IdList::Rejected>* rejected);
  // Ascending ids joined by "," without ranges; "" for no networks.
  wxString GetNetworkString() const;

  void SetRemote(bool remote);
  bool IsRemote() const;

 private:
  unsigned long id_;
  SourcePlatformMap platforms_;
  NetworkSet networks_;
  bool remote_;
};

#undef KXZ_WORKSTATION_INTERNAL

#endif  // KXZ_SWITCHING_WORKSTATION_H
