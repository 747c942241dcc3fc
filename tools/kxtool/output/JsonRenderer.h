// kxtool show's JSON: the model's tree as one document, members in the
// tree's order.
#ifndef KXTOOL_JSONRENDERER_H
#define KXTOOL_JSONRENDERER_H

#include <iosfwd>

namespace kxtool {

class ModelNode;

class JsonRenderer {
 public:
  // Writes the document while the tree is walked, as show's text is.
  static void Render(const ModelNode& root, std::ostream& out);
};

}  // namespace kxtool

#endif  // KXTOOL_JSONRENDERER_H
