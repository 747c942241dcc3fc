// kxtool's checker, for every front end that reports on a set: the command
// line's check and an editor's diagnostics. Checker loads a configuration
// as the library does, from the files on disk or from the texts a
// TextSource gives (an editor's unsaved buffers), and returns Findings:
// file, line, severity, a stable code and a sentence, by file, then line.
// SkipCollector keeps the loader's reports for whoever loads a set itself.
#ifndef KXTOOL_CHECK_H
#define KXTOOL_CHECK_H

#include "check/Checker.h"
#include "check/Finding.h"
#include "check/SkipCollector.h"
#include "files/TextSource.h"

#endif  // KXTOOL_CHECK_H
