// kxtool show's text: a tree of the model as lines indented by two spaces a
// level.
#ifndef KXTOOL_TEXTRENDERER_H
#define KXTOOL_TEXTRENDERER_H

#include <iosfwd>

namespace kxtool {

class ModelNode;

class TextRenderer {
 public:
  // Writes the text as UTF-8 while the tree is walked: the text of a large
  // set is never held whole.
  static void Render(const ModelNode& root, std::ostream& out);
};

}  // namespace kxtool

#endif  // KXTOOL_TEXTRENDERER_H
