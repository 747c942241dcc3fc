/// \file
/// One page of source buttons of the MCR panel.
#ifndef KXZ_MCR_SOURCEPAGE_H
#define KXZ_MCR_SOURCEPAGE_H

#include <map>
#include <utility>

#include <wx/string.h>

/// A plain value, held by value in the MCR configuration's page map.
struct SourcePage {
  /// (row, column) -> source number, ordered by row, then column. The source
  /// number is kept as the file writes it; nothing checks it against sources.
  typedef std::map<std::pair<unsigned long, unsigned long>, unsigned long>
      ButtonMap;

  wxString name;      //!< as written
  wxString colour;    //!< as written; not interpreted
  ButtonMap buttons;  //!< the buttons by cell
};

#endif  // KXZ_MCR_SOURCEPAGE_H
