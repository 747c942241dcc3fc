// kxtool's view of the files, for every other job: ConfigDirectory names a
// set's files, DiskFiles and MemoryFiles give their texts (TextSource),
// XmlFile parses one as the loaders do and indexes it by line, XmlError
// says why one is not XML, FormatTable knows where each element belongs,
// and Numbers words numbers as the files write them.
#ifndef KXTOOL_FILES_H
#define KXTOOL_FILES_H

#include "files/ConfigDirectory.h"
#include "files/DiskFiles.h"
#include "files/FormatTable.h"
#include "files/MemoryFiles.h"
#include "files/Numbers.h"
#include "files/TextSource.h"
#include "files/XmlError.h"
#include "files/XmlFile.h"

#endif  // KXTOOL_FILES_H
