/// \file
/// One programme source of the switching configuration: the signal a switch
/// can be set to, known by its source index.
#ifndef KXZ_SWITCHING_SOURCE_H
#define KXZ_SWITCHING_SOURCE_H

#include <map>
#include <set>

#include <wx/string.h>

#include "common/Export.h"

/// A plain value: the configuration holds sources by value, and a copy has its
/// own monitor table and excluded set. Not thread-safe; use from one thread.
class KXZ_API Source {
 public:
  /// Monitor id -> monitor index.
  typedef std::map<wxString, unsigned long> MonitorMap;
  /// Network ids, ascending.
  typedef std::set<unsigned long> NetworkSet;

  /// No monitor indexes and no excluded networks yet.
  Source(unsigned long index, const wxString& name, const wxString& className);

  /// The source index, its key in the configuration's map.
  unsigned long GetIndex() const;
  /// The name as written.
  const wxString& GetName() const;
  /// The name of the source's class in the source-class table; may be empty.
  const wxString& GetClass() const;

  /// Adding an id that is already excluded is not an error.
  void ExcludeNetwork(unsigned long id);
  /// Whether the network of the id may not take the source.
  bool IsNetworkExcluded(unsigned long id) const;
  /** @{ */
  /// Excluded network ids, ascending.
  NetworkSet::const_iterator GetExcludedBegin() const;
  NetworkSet::const_iterator GetExcludedEnd() const;
  /** @} */

  /// The first index stored for a monitor id stays; later calls change nothing.
  void SetMonitorIndex(const wxString& id, unsigned long index);
  /// 0 when the monitor id has no entry.
  unsigned long GetMonitorIndex(const wxString& id) const;
  /** @{ */
  /// Monitor id -> monitor index, ids in wxString::Cmp order.
  MonitorMap::const_iterator GetMonitorsBegin() const;
  MonitorMap::const_iterator GetMonitorsEnd() const;
  /** @} */

 private:
  unsigned long index_;
  wxString name_;
  wxString class_;
  MonitorMap monitors_;
  NetworkSet excluded_;
};

#endif  // KXZ_SWITCHING_SOURCE_H
