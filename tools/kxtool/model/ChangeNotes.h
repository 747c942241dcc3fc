// Ties what the loader passed over in NEW to the changes it explains: an
// element that NEW's loader skipped or discarded goes with the changes of
// the thing it defines by its key (a button by its row and column), or of a
// thing inside it; failing that, once, with the nearest change around it.
#ifndef KXTOOL_CHANGENOTES_H
#define KXTOOL_CHANGENOTES_H

#include <vector>

#include "common/LoadObserver.h"
#include "model/ModelDiff.h"
#include "model/ModelTree.h"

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
