/*
 * Streams a model tree as one JSON document. Write recurses through the nodes and fills a
 * JsonWriter shared by the whole walk, and Render prints what is left in it at the end.
 */
#include "output/JsonRenderer.h"

#include "model/ModelNode.h"
#include "output/JsonWriter.h"
#include "output/Print.h"

namespace kxtool {

namespace {

void Write(const ModelNode& node, JsonWriter* json, std::ostream* out) {
  switch (node.GetType()) {
    case ModelNode::OBJECT:
      json->BeginObject();
      for (const ModelNode& member : node.Children()) {
        json->Key(member.GetKey());
        Write(member, json, out);
      }
      json->EndObject();
      return;
    case ModelNode::ARRAY:
      json->BeginArray();
      for (const ModelNode& element : node.Children()) {
        Write(element, json, out);
      }
      // These elements belong to the same array as the children above, so they must be written
      // before EndArray. After each one the gathered text is printed once it reaches 65536 bytes;
      // the writer keeps its open levels, so the document simply continues.
      node.MakeLater([json, out](ModelNode element) {
        Write(element, json, out);
        if (json->Text().size() >= kPrintAt) PrintUtf8(*out, json->TakeText());
      });
      json->EndArray();
      return;
    case ModelNode::STRING: json->Value(node.GetText()); return;
    case ModelNode::NUMBER: json->Value(node.GetNumber()); return;
    case ModelNode::BOOLEAN: json->Value(node.GetFlag()); return;
    case ModelNode::NONE: json->Null(); return;
  }
}

}  // namespace

void JsonRenderer::Render(const ModelNode& root, std::ostream& out) {
  JsonWriter json;
  Write(root, &json, &out);
  PrintUtf8(out, json.Text());
}

}  // namespace kxtool
