#include "JsonRenderer.h"

#include <ostream>
#include <string>

#include "JsonWriter.h"
#include "ModelNode.h"

namespace kxtool {

namespace {

// Text gathered between two writes, as for show's text.
const size_t kWriteAt = 1 << 16;

void Write(const std::string& text, std::ostream* out) {
  out->write(text.data(), static_cast<std::streamsize>(text.size()));
}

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
      node.MakeLater([json, out](ModelNode element) {
        Write(element, json, out);
        if (json->Text().size() >= kWriteAt) Write(json->TakeText(), out);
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
  Write(json.Text(), &out);
}

}  // namespace kxtool
