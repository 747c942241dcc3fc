#include "JsonRenderer.h"

#include "JsonWriter.h"
#include "ModelNode.h"

namespace kxtool {

void JsonRenderer::Write(const ModelNode& node, JsonWriter* json) {
  switch (node.GetType()) {
    case ModelNode::OBJECT:
      json->BeginObject();
      for (const ModelNode& member : node.Children()) {
        json->Key(member.GetKey());
        Write(member, json);
      }
      json->EndObject();
      return;
    case ModelNode::ARRAY:
      json->BeginArray();
      for (const ModelNode& element : node.Children()) Write(element, json);
      json->EndArray();
      return;
    case ModelNode::STRING: json->Value(node.GetText()); return;
    case ModelNode::NUMBER: json->Value(node.GetNumber()); return;
    case ModelNode::BOOLEAN: json->Value(node.GetFlag()); return;
    case ModelNode::NONE: json->Null(); return;
  }
}

wxString JsonRenderer::Render(const ModelNode& root) {
  JsonWriter json;
  Write(root, &json);
  return wxString::FromUTF8(json.Text().c_str());
}

}  // namespace kxtool
