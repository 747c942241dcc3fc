// kxtool's output, for the front ends that print: CheckReport and
// DiffReport as text lines or JSON documents, SarifReport for CI,
// FindingLinks where a code is explained, TextRenderer and
// JsonRenderer for a model tree, JsonWriter and TextTable as the blocks
// they are built of, and Print, which writes UTF-8 whatever the locale.
#ifndef KXTOOL_OUTPUT_H
#define KXTOOL_OUTPUT_H

#include "output/CheckReport.h"
#include "output/DiffReport.h"
#include "output/FindingLinks.h"
#include "output/JsonRenderer.h"
#include "output/JsonWriter.h"
#include "output/Print.h"
#include "output/SarifReport.h"
#include "output/TextRenderer.h"
#include "output/TextTable.h"

#endif  // KXTOOL_OUTPUT_H
