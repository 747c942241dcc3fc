/// \file
/// Hears what the configuration loaders pass over, and why a download failed.
/// The loaders skip bad input silently and a download reports only false, as
/// the library never prints; a tool that checks configuration files, or an
/// application that tells its operator why a file did not arrive, installs an
/// observer to learn what happened, where and why.
#ifndef KXZ_COMMON_LOADOBSERVER_H
#define KXZ_COMMON_LOADOBSERVER_H

#include <wx/string.h>

#include "common/Export.h"

// windows.h, which wx's headers bring in on Windows, defines DUPLICATE (a
// NetBIOS code) as a macro that would replace the reason below.
#if defined(_WIN32) && defined(DUPLICATE)
#undef DUPLICATE
#endif

class wxXmlDocument;

/// The observer is process-wide and not owned; the loaders call it on the
/// loading thread, synchronously. With none installed the loaders pay only a
/// pointer test.
class KXZ_API LoadObserver {
 public:
  /// Why an element, attribute or list item was passed over.
  enum Reason {
    NOT_A_NUMBER,            //!< a strict number does not read; element skipped
    ZERO,                    //!< a lenient number reads as 0; element skipped
    DUPLICATE,               //!< key already loaded; the first element stays
    DUPLICATE_SECTION,       //!< a second section of a name; ignored whole
    UNKNOWN_ELEMENT,         //!< not part of the format at this place; skipped
    UNKNOWN_ATTRIBUTE,       //!< not an attribute of this element; ignored
    UNKNOWN_REFERENCE,       //!< names a source, network or platform not loaded
    LIST_ITEM_NOT_A_NUMBER,  //!< id-list item stands for nothing
    LIST_ITEM_BAD_LAST,      //!< range end unreadable; item is its first id
    LIST_RANGE_REVERSED,     //!< range end below its start; stands for nothing
    LIST_RANGE_TOO_WIDE,     //!< range of more ids than a list may expand
    INDEX_TAKEN,             //!< loaded, but an earlier switch holds the index
    NESTED_TOO_DEEP,         //!< deeper than XmlFileParser::kMaxDepth; file not
                             //!< loaded, the load returns false
  };

  /// One thing a load passed over, and where.
  struct Skip {
    wxString file;       //!< the local file being loaded; empty when unknown
    int line;            //!< line of the element, from the XML parser
    wxString element;    //!< element name as written
    wxString attribute;  //!< the attribute concerned; empty for the element
    wxString value;      //!< the value or list item that was passed over
    Reason reason;       //!< why
  };

  /// Why a DownloadConfiguration returned false.
  enum DownloadReason {
    MASTER_MISSING,          //!< the share holds no such file
    SHARE_UNREADABLE,        //!< the share or the master copy cannot be read
    LOCAL_DIR_MISSING,       //!< the local directory does not exist
    LOCAL_DIR_NOT_WRITABLE,  //!< no file can be made or replaced there
    DISK_FULL,               //!< the local disk has no room for the copy
    IO_ERROR,                //!< any other failure; see error
  };

  /// One failed download, and why.
  struct DownloadFailure {
    DownloadReason reason;  //!< why
    wxString path;          //!< the file or directory the reason is about
    wxString master;        //!< the master copy on the share
    wxString local;  //!< the local copy, left as it was before the download
    int error;       //!< the system's errno value (ENOENT...); 0 when none
  };

  /// Uninstall an observer before destroying it.
  virtual ~LoadObserver();
  /// Called for each thing a load passes over, as it passes over it.
  virtual void OnSkip(const Skip& skip) = 0;
  /// Called once per failed download, after logging is restored. The
  /// default does nothing, so a checker of loads need not implement it.
  virtual void OnDownloadFailed(const DownloadFailure& failure);
  /// Once a load has read all it wants of a file it parsed, before it frees
  /// the tree: an observer that reads the file beside the model may take the
  /// tree (DetachDocumentNode) instead of parsing the file a second time. The
  /// loader holds no node of it by then. Does nothing unless overridden.
  virtual void OnLoaded(const wxString& file, wxXmlDocument* document);

  /// The reason's enumerator name, as "NOT_A_NUMBER"; "?" for no reason.
  static const char* ReasonName(Reason reason);
  /// The failure in words for an operator, in English, as "the local
  /// directory /tmp/x does not exist (No such file or directory)".
  static wxString Describe(const DownloadFailure& failure);

  /// Installs the observer (null removes it); returns the one it replaces.
  static LoadObserver* Install(LoadObserver* observer);
  /// The observer installed; null when there is none.
  static LoadObserver* Installed();
};

#endif  // KXZ_COMMON_LOADOBSERVER_H
