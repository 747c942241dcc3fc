// Ties what the loader passed over in NEW to the changes it may explain: a
// change whose thing, or an element around it or inside it, holds an
// element that NEW's loader skipped or discarded.
#ifndef KXTOOL_CHANGENOTES_H
#define KXTOOL_CHANGENOTES_H

#include <vector>

#include "ModelDiff.h"
#include "ModelTree.h"
#include "common/LoadObserver.h"

namespace kxtool {

class ChangeNotes {
 public:
  // files: NEW's files; skips: the reports of NEW's load, while NEW's model
  // is still the one loaded. Each note is the finding kxtool check gives.
  static void Attach(const ModelTree::Files& files,
                     const std::vector<LoadObserver::Skip>& skips,
                     std::vector<ModelDiff::Change>* changes);
};

}  // namespace kxtool

#endif  // KXTOOL_CHANGENOTES_H
