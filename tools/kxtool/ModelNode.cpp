#include "ModelNode.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "Numbers.h"

namespace kxtool {

namespace {

const size_t kFirstRoom = 4;

}  // namespace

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

// The flag lives in number_ as 1 or 0, so SameValue compares it like a number; the type keeps true
// apart from the number 1.
ModelNode ModelNode::Boolean(bool flag) {
  ModelNode node(BOOLEAN);
  node.number_ = flag ? 1 : 0;
  return node;
}

// The new node starts with default fields and trades them away, so other keeps its type but is
// left without value, children or details.
ModelNode::ModelNode(ModelNode&& other) noexcept : type_(other.type_) {
  Swap(other);
}

// After the swap, other holds this node's former content until it is itself destroyed or assigned.
ModelNode& ModelNode::operator=(ModelNode&& other) noexcept {
  Swap(other);
  return *this;
}

ModelNode::ModelNode(const ModelNode& other)
    : type_(other.type_),
      key_(other.key_),
      shared_key_(other.shared_key_),
      text_(other.text_),
      number_(other.number_),
      children_(other.children_),
      details_(other.details_ ? new Details(*other.details_) : nullptr),
      text_rank_(other.text_rank_),
      label_(other.label_),
      whole_(other.whole_),
      element_(other.element_),
      key_attribute_(other.key_attribute_) {}

// The copy is finished before anything changes here, so a failed allocation leaves this node as it
// was, and assigning a node to itself works.
ModelNode& ModelNode::operator=(const ModelNode& other) {
  ModelNode copy(other);
  Swap(copy);
  return *this;
}

void ModelNode::Swap(ModelNode& other) noexcept {
  std::swap(type_, other.type_);
  key_.swap(other.key_);
  std::swap(shared_key_, other.shared_key_);
  text_.swap(other.text_);
  std::swap(number_, other.number_);
  children_.swap(other.children_);
  details_.swap(other.details_);
  std::swap(text_rank_, other.text_rank_);
  std::swap(label_, other.label_);
  std::swap(whole_, other.whole_);
  std::swap(element_, other.element_);
  std::swap(key_attribute_, other.key_attribute_);
}

const ModelNode::Details& ModelNode::Texts() const {
  static const Details kNone;
  return details_ ? *details_ : kNone;
}

ModelNode::Details& ModelNode::EditTexts() {
  if (!details_) details_.reset(new Details);
  return *details_;
}

ModelNode& ModelNode::Add(const wxString& key, ModelNode node) {
  node.key_ = key;
  node.shared_key_ = nullptr;
  return Append(std::move(node));
}

ModelNode& ModelNode::Add(const char* key, ModelNode node) {
  // Never freed: the keys are the few names of the tree's own members.
  static std::unordered_map<std::string, wxString> shared;
  std::unordered_map<std::string, wxString>::iterator found = shared.find(key);
  if (found == shared.end()) {
    found = shared.emplace(key, wxString::FromAscii(key)).first;
  }
  node.key_.clear();
  node.shared_key_ = &found->second;
  return Append(std::move(node));
}

// The reference returned is good only until the next Append to the same parent, which may move all
// its children. The key, if any, stays as the node brought it.
ModelNode& ModelNode::Append(ModelNode node) {
  // Most objects have a handful of members: room for them at once spares
  // the first regrowths.
  if (children_.empty()) children_.reserve(kFirstRoom);
  children_.push_back(std::move(node));
  return children_.back();
}

ModelNode& ModelNode::Line(const wxString& line) {
  EditTexts().line = line;
  return *this;
}

ModelNode& ModelNode::TextRank(int rank) {
  text_rank_ = rank;
  return *this;
}

ModelNode& ModelNode::Element(const wxString& name, const wxString& key) {
  EditTexts().name = name;
  EditTexts().element_key = key;
  return *this;
}

// Only the pointer is kept, here and in Source, so the text must outlive the node and its copies.
ModelNode& ModelNode::Label(const char* label) {
  label_ = label;
  return *this;
}

ModelNode& ModelNode::Shown(const wxString& shown) {
  EditTexts().shown = shown;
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
  if (!Texts().shown.empty()) return Texts().shown;
  switch (type_) {
    case STRING: return Numbers::Quote(text_);
    case NUMBER: return Numbers::Decimal(number_);
    case BOOLEAN: return number_ != 0 ? "yes" : "no";
    case NONE: return "none";
    case OBJECT:
    case ARRAY: break;
  }
  wxString text;
  for (const ModelNode& child : children_) {
    if (!text.empty()) text += ", ";
    if (type_ == OBJECT) text += child.GetKey() + "=";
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
    if (a.children_[i].GetKey() != b.children_[i].GetKey() ||
        !SameValue(a.children_[i], b.children_[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace kxtool
