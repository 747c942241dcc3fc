// An XML Schema (XSD 1.0) of each configuration file, made from the
// library's description of the formats (FileFormat), so that an editor can
// validate and complete a file as it is typed.
#ifndef KXTOOL_SCHEMAWRITER_H
#define KXTOOL_SCHEMAWRITER_H

#include <wx/string.h>

#include "files/ConfigDirectory.h"

namespace kxtool {

class SchemaWriter {
 public:
  // The schema document. It allows what the library reads as meant: the
  // canonical lower-case names, numbers without a minus sign or anything
  // after them, #rrggbb colours, lists without white space before a comma.
  // What it cannot see (duplicates, references between files) is left to
  // kxtool check.
  static wxString Xsd(FileKind kind);
};

}  // namespace kxtool

#endif  // KXTOOL_SCHEMAWRITER_H
