/// \file
/// A named table from source ids (texts) to source indexes, one per platform
/// type of a workstation, and the crash platform of the configuration.
#ifndef KXZ_SWITCHING_SOURCEPLATFORM_H
#define KXZ_SWITCHING_SOURCEPLATFORM_H

#include <map>

#include <wx/string.h>

#include "common/Export.h"

/// A plain value: copying copies the table. The source indexes are not tied
/// to the configuration's sources; nothing checks that they name one.
/// Not thread-safe; use from one thread.
class KXZ_API SourcePlatform {
 public:
  /// Source id -> source index, ids in wxString::Cmp order.
  typedef std::map<wxString, unsigned long> SourceMap;

  /// Id 0, empty name and type, no sources.
  SourcePlatform();
  /// No sources.
  SourcePlatform(unsigned long id, const wxString& name, const wxString& type);

  /// The id as written; 0 for none.
  unsigned long GetId() const;
  /// The name as written.
  const wxString& GetName() const;
  /// The platform type as written.
  const wxString& GetType() const;
  /// There is no setter for the id or the type.
  void SetName(const wxString& name);

  /// False, leaving the first index in place, when the id already has one.
  bool AddSource(const wxString& id, unsigned long index);
  /// Adds the entry or replaces its index.
  void SetSource(const wxString& id, unsigned long index);
  /// GetSourceEnd() when the id has no entry.
  SourceMap::const_iterator GetSource(const wxString& id) const;
  /** @{ */
  /// The entries, ids in wxString::Cmp order.
  SourceMap::const_iterator GetSourceBegin() const;
  SourceMap::const_iterator GetSourceEnd() const;
  /** @} */

 private:
  unsigned long id_;
  wxString name_;
  wxString type_;
  SourceMap sources_;
};

#endif  // KXZ_SWITCHING_SOURCEPLATFORM_H
