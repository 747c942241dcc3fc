#include "ModelNode.h"

#include "Numbers.h"

namespace kxtool {

ModelNode ModelNode::String(const wxString& text) {
  ModelNode node(STRING);
  node.text_ = text;
  return node;
}

ModelNode ModelNode::Number(unsigned long number) {
  ModelNode node(NUMBER);
  node.number_ = number;
  return node;
}

ModelNode ModelNode::Boolean(bool flag) {
  ModelNode node(BOOLEAN);
  node.number_ = flag ? 1 : 0;
  return node;
}

ModelNode& ModelNode::Add(const wxString& key, const ModelNode& node) {
  children_.push_back(node);
  children_.back().key_ = key;
  return children_.back();
}

ModelNode& ModelNode::Append(const ModelNode& node) {
  children_.push_back(node);
  return children_.back();
}

ModelNode& ModelNode::Line(const wxString& line) {
  line_ = line;
  return *this;
}

ModelNode& ModelNode::TextRank(int rank) {
  text_rank_ = rank;
  return *this;
}

ModelNode& ModelNode::Element(const wxString& name, const wxString& key) {
  name_ = name;
  element_key_ = key;
  return *this;
}

ModelNode& ModelNode::Label(const char* label) {
  label_ = label;
  return *this;
}

ModelNode& ModelNode::Shown(const wxString& shown) {
  shown_ = shown;
  return *this;
}

ModelNode& ModelNode::Whole() {
  whole_ = true;
  return *this;
}

ModelNode& ModelNode::Source(const char* element, const char* key_attribute) {
  element_ = element;
  key_attribute_ = key_attribute;
  return *this;
}

bool ModelNode::IsWhole() const {
  // An array of elements has no label; a list of values has one.
  return whole_ || (type_ != OBJECT && type_ != ARRAY) ||
         (type_ == ARRAY && label_ != nullptr);
}

wxString ModelNode::Display() const {
  if (!shown_.empty()) return shown_;
  switch (type_) {
    case STRING: return Numbers::Quote(text_);
    case NUMBER: return wxString::Format("%lu", number_);
    case BOOLEAN: return number_ != 0 ? "yes" : "no";
    case NONE: return "none";
    case OBJECT:
    case ARRAY: break;
  }
  wxString text;
  for (const ModelNode& child : children_) {
    if (!text.empty()) text += ", ";
    if (type_ == OBJECT) text += child.key_ + "=";
    text += child.Display();
  }
  return text.empty() ? wxString("none") : text;
}

bool ModelNode::SameValue(const ModelNode& a, const ModelNode& b) {
  if (a.type_ != b.type_ || a.number_ != b.number_ || a.text_ != b.text_ ||
      a.children_.size() != b.children_.size()) {
    return false;
  }
  for (size_t i = 0; i < a.children_.size(); ++i) {
    if (a.children_[i].key_ != b.children_[i].key_ ||
        !SameValue(a.children_[i], b.children_[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace kxtool
