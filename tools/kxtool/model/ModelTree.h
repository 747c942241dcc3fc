// The loaded model as one neutral tree: the single walk of the three
// configuration singletons that kxtool show and kxtool diff are built on.
#ifndef KXTOOL_MODELTREE_H
#define KXTOOL_MODELTREE_H

#include <wx/string.h>

#include "files/ConfigDirectory.h"
#include "model/ModelNode.h"

class Configuration;

namespace kxtool {

class ModelTree {
 public:
  // The files the model was loaded from; a file that was not there shows
  // as missing instead of as an empty model.
  struct Files {
    wxString path[kFileKinds];
    bool present[kFileKinds] = {false, false, false};
  };

  // Reads the singletons as they are loaded now. The root's members are the
  // configuration number and one object per file; the members of a file's
  // object after "file" and "present" are its areas ("networks", "pages").
  // Sources take their colours from palette's classes when one is given.
  // Without lines (for a diff, which never prints them) the tree has none
  // of show's text, which a diff of two large sets would build for nothing,
  // and holds every element. With lines (for show) an area makes its
  // elements anew from the singletons each time it is walked
  // (ModelNode::MakeLater), so the singletons must stay as they are while
  // the tree is used.
  static ModelNode Build(unsigned long number, const Files& files,
                         const Configuration* palette = nullptr,
                         bool lines = true);
};

}  // namespace kxtool

#endif  // KXTOOL_MODELTREE_H
