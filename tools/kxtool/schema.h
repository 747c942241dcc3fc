// kxtool's schemas, for the command line and for editors that validate and
// complete a file as it is typed: SchemaWriter writes an XML Schema of
// each file from the library's own description of the formats.
#ifndef KXTOOL_SCHEMA_H
#define KXTOOL_SCHEMA_H

#include "schema/SchemaWriter.h"

#endif  // KXTOOL_SCHEMA_H
