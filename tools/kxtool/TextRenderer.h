// kxtool show's text: a tree of the model as lines indented by two spaces a
// level.
#ifndef KXTOOL_TEXTRENDERER_H
#define KXTOOL_TEXTRENDERER_H

#include <wx/string.h>

namespace kxtool {

class ModelNode;

class TextRenderer {
 public:
  static wxString Render(const ModelNode& root);
};

}  // namespace kxtool

#endif  // KXTOOL_TEXTRENDERER_H
