// Hears what the configuration loaders pass over. The loaders skip bad input
// silently, as the file formats require; a tool that checks configuration
// files installs an observer to learn what was skipped, where and why.
#ifndef KXZ_COMMON_LOADOBSERVER_H
#define KXZ_COMMON_LOADOBSERVER_H

#include <wx/string.h>

#include "common/Export.h"

// The observer is process-wide and not owned; the loaders call it on the
// loading thread, synchronously. With none installed the loaders pay only a
// pointer test.
class KXZ_API LoadObserver {
 public:
  enum Reason {
    NOT_A_NUMBER,            // a strict number does not read; element skipped
    ZERO,                    // a lenient number reads as 0; element skipped
    DUPLICATE,               // key already loaded; the first element stays
    DUPLICATE_SECTION,       // a second section of a name; ignored whole
    UNKNOWN_ELEMENT,         // not part of the format at this place; skipped
    UNKNOWN_ATTRIBUTE,       // not an attribute of this element; ignored
    UNKNOWN_REFERENCE,       // names a source, network or platform not loaded
    LIST_ITEM_NOT_A_NUMBER,  // id-list item stands for nothing
    LIST_ITEM_BAD_LAST,      // range end unreadable; item is its first id
    LIST_RANGE_REVERSED,     // range end below its start; stands for nothing
    LIST_RANGE_TOO_WIDE,     // range of more ids than a list may expand
    INDEX_TAKEN,             // loaded, but an earlier switch holds the index
  };

  struct Skip {
    wxString file;       // the local file being loaded; empty when unknown
    int line;            // line of the element, from the XML parser
    wxString element;    // element name as written
    wxString attribute;  // the attribute concerned; empty for the element
    wxString value;      // the value or list item that was passed over
    Reason reason;
  };

  virtual ~LoadObserver();
  virtual void OnSkip(const Skip& skip) = 0;

  // The reason's enumerator name, as "NOT_A_NUMBER"; "?" for no reason.
  static const char* ReasonName(Reason reason);

  // Installs the observer (null removes it); returns the one it replaces.
  static LoadObserver* Install(LoadObserver* observer);
  static LoadObserver* Installed();
};

#endif  // KXZ_COMMON_LOADOBSERVER_H
