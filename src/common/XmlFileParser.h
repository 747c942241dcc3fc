/// \file
/// Reads a configuration file into a wxXmlDocument, the one way the loaders
/// and the tools read one: UTF-8 unless the file declares another encoding,
/// and elements nested at most kMaxDepth deep. wx builds and frees its tree
/// by recursion, a stack frame per level, also when it gives up on a broken
/// file; a file that nests deeper is stopped while it is read, before its
/// tree is that deep, so that no file exhausts the stack of the thread that
/// reads it. Exported so that tools read a file exactly as the loaders do.
#ifndef KXZ_COMMON_XMLFILEPARSER_H
#define KXZ_COMMON_XMLFILEPARSER_H

#include <wx/string.h>

#include "common/Export.h"

class wxXmlDocument;

/// Reads a configuration file as the loaders do. Stateless; any thread may
/// call it for a document of its own.
class KXZ_API XmlFileParser {
 public:
  /// How deeply elements may nest. The configuration files nest a handful
  /// of levels. At this bound wx's
  /// recursion uses some 64 KB of stack, well within the 1 MB that Windows
  /// gives a program's main thread.
  static constexpr int kMaxDepth = 1000;

  /// How a parse ended.
  enum Status {
    PARSED,    //!< the document holds the file
    NOT_XML,   //!< the file cannot be opened or is not well-formed XML
    TOO_DEEP,  //!< an element nests deeper than kMaxDepth
  };

  /// What Parse gives.
  struct Result {
    Status status;     //!< how the parse ended
    int line;          //!< TOO_DEEP: the line of the element too deep; else 0
    wxString element;  //!< TOO_DEEP: its name as written
  };

  /// Replaces what *document held. Unless the result is PARSED the document
  /// is left empty. Logging is the caller's: wx logs why a parse failed.
  static Result Parse(const wxString& path, wxXmlDocument* document);
};

#endif  // KXZ_COMMON_XMLFILEPARSER_H
