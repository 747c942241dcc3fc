// kxtool show's JSON: the model's tree as one document, members in the
// tree's order.
#ifndef KXTOOL_JSONRENDERER_H
#define KXTOOL_JSONRENDERER_H

#include <wx/string.h>

namespace kxtool {

class JsonWriter;
class ModelNode;

class JsonRenderer {
 public:
  static wxString Render(const ModelNode& root);
  // The node as the next value of a document being written.
  static void Write(const ModelNode& node, JsonWriter* json);
};

}  // namespace kxtool

#endif  // KXTOOL_JSONRENDERER_H
