// kxtool's model tree, for show, diff and an editor's outline: ModelTree
// reads the loaded configuration into one neutral tree of ModelNodes,
// ModelPrinter prints it, ModelDiff compares two trees as the operators
// see them and ChangeNotes ties the loader's reports to the changes, and
// ModelLocator finds the element behind a loaded object.
#ifndef KXTOOL_MODEL_H
#define KXTOOL_MODEL_H

#include "model/ChangeNotes.h"
#include "model/ModelDiff.h"
#include "model/ModelLocator.h"
#include "model/ModelNode.h"
#include "model/ModelPrinter.h"
#include "model/ModelTree.h"

#endif  // KXTOOL_MODEL_H
