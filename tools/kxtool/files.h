// kxtool's view of the files, for every other job: ConfigDirectory names a
// set's files, DiskFiles and MemoryFiles give their texts (TextSource),
// XmlFile parses one as the loaders do and indexes it by line, XmlError
// says why one is not XML, FormatTable knows where each element belongs,
// Numbers words numbers as the files write them, FileUri names files as
// editors do, and XmlScan and ReferenceIndex read a text as it is typed
// and the references between a set's texts.
#ifndef KXTOOL_FILES_H
#define KXTOOL_FILES_H

#include "files/ConfigDirectory.h"
#include "files/DiskFiles.h"
#include "files/FileUri.h"
#include "files/FormatTable.h"
#include "files/MemoryFiles.h"
#include "files/Numbers.h"
#include "files/ReferenceIndex.h"
#include "files/TextSource.h"
#include "files/XmlError.h"
#include "files/XmlFile.h"
#include "files/XmlScan.h"

#endif  // KXTOOL_FILES_H
