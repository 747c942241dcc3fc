/*
 * Implements a tree node that carries a JSON value together with the texts and file references
 * that a display or a comparison of trees needs. Nodes are built by value: Add and Append move a
 * finished child into the parent's vector and give back a reference to it, and the setters return
 * the node so that calls chain. Copies are deep, apart from what nodes share by pointer, and moves
 * go through Swap. Reading does not create the optional details, as absent ones read as one static
 * empty value.
 */
#include "model/ModelNode.h"

#include <unordered_map>
#include <utility>

#include "files/Numbers.h"

namespace kxtool {

namespace {

const size_t kFirstRoom = 4;

}  // namespace

ModelNode ModelNode::String(const wxString& text) {
  ModelNode node(STRING);
  node.text_.reset(new wxString(text));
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

// The fields start at their defaults and Swap hands those to other, so a moved-from node keeps its
// type but is otherwise empty. The noexcept matters: a growing std::vector moves its elements only
// when that cannot throw, and copies them otherwise.
ModelNode::ModelNode(ModelNode&& other) noexcept : type_(other.type_) {
  Swap(other);
}

ModelNode& ModelNode::operator=(ModelNode&& other) noexcept {
  Swap(other);
  return *this;
}

ModelNode::ModelNode(const ModelNode& other)
    : type_(other.type_),
      whole_(other.whole_),
      key_parts_(other.key_parts_),
      text_rank_(other.text_rank_),
      shared_key_(other.shared_key_),
      text_(other.text_ ? new wxString(*other.text_) : nullptr),
      number_(other.number_),
      children_(other.children_),
      details_(other.details_ ? new Details(*other.details_) : nullptr),
      shown_(other.shown_),
      namer_(other.namer_),
      label_(other.label_),
      element_(other.element_),
      key_attribute_(other.key_attribute_) {}

ModelNode& ModelNode::operator=(const ModelNode& other) {
  ModelNode copy(other);
  Swap(copy);
  return *this;
}

// Both moves and the copy assignment rest on this: a field left out here would stay behind in the
// old node.
void ModelNode::Swap(ModelNode& other) noexcept {
  std::swap(type_, other.type_);
  std::swap(whole_, other.whole_);
  std::swap(key_parts_, other.key_parts_);
  std::swap(text_rank_, other.text_rank_);
  std::swap(shared_key_, other.shared_key_);
  text_.swap(other.text_);
  std::swap(number_, other.number_);
  children_.swap(other.children_);
  details_.swap(other.details_);
  shown_.swap(other.shown_);
  std::swap(namer_, other.namer_);
  std::swap(label_, other.label_);
  std::swap(element_, other.element_);
  std::swap(key_attribute_, other.key_attribute_);
}

const wxString& ModelNode::GetText() const {
  static const wxString kNone;
  return text_ ? *text_ : kNone;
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
  node.EditTexts().key = key;
  // GetKey prefers the shared key, so one left from an earlier Add would hide the key just set.
  node.shared_key_ = nullptr;
  return Append(std::move(node));
}

ModelNode& ModelNode::Add(const char* key, ModelNode node) {
  // Never freed: the keys are the few names of the tree's own members. Found
  // by the literal's address, which spares hashing the text at every node;
  // a literal written twice only takes two entries.
  static std::unordered_map<const char*, wxString> shared;
  std::unordered_map<const char*, wxString>::iterator found = shared.find(key);
  if (found == shared.end()) {
    found = shared.emplace(key, wxString::FromAscii(key)).first;
  }
  if (node.details_) node.details_->key.clear();
  // An unordered_map keeps its entries in place when it rehashes, so this pointer stays good as
  // more keys come in.
  node.shared_key_ = &found->second;
  return Append(std::move(node));
}

ModelNode& ModelNode::Append(ModelNode node) {
  // Most objects have a handful of members: room for them at once spares
  // the first regrowths.
  if (children_.empty()) children_.reserve(kFirstRoom);
  children_.push_back(std::move(node));
  // Good only until the next child is added here, which may regrow the vector and move the
  // children.
  return children_.back();
}

ModelNode& ModelNode::Later(Maker maker) {
  EditTexts().later = std::move(maker);
  return *this;
}

void ModelNode::MakeLater(const Take& take) const {
  if (details_ && details_->later) details_->later(take);
}

ModelNode& ModelNode::Line(const wxString& line) {
  EditTexts().line = line;
  return *this;
}

ModelNode& ModelNode::TextRank(int rank) {
  text_rank_ = rank;
  return *this;
}

ModelNode& ModelNode::Element(Namer namer, int key_parts) {
  namer_ = namer;
  // Kept in one byte, so at most 255 parts. The parts are the first members in the order they were
  // added, so an element's key members must be added before its others.
  key_parts_ = static_cast<unsigned char>(key_parts);
  return *this;
}

ModelNode& ModelNode::Title(const wxString& name) {
  EditTexts().name = name;
  return *this;
}

ModelNode& ModelNode::Label(const char* label) {
  // Only the pointer is kept: the text must outlive the node and its copies.
  label_ = label;
  return *this;
}

ModelNode& ModelNode::Shown(const wxString& shown) {
  shown_ = std::make_shared<const wxString>(shown);
  return *this;
}

ModelNode& ModelNode::Shown(std::shared_ptr<const wxString> shown) {
  shown_ = std::move(shown);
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

bool ModelNode::SameKey(const ModelNode& other) const {
  if (shared_key_ != nullptr && shared_key_ == other.shared_key_) return true;
  // The same text can sit under two shared entries, or in one node's own key, so unequal pointers
  // do not settle it.
  return GetKey() == other.GetKey();
}

wxString ModelNode::GetName() const {
  return namer_ != nullptr ? namer_(*this) : Texts().name;
}

wxString ModelNode::GetElementKey() const {
  wxString key;
  for (size_t part = 0; part < key_parts_ && part < children_.size(); ++part) {
    if (part > 0) key += L" ";
    const ModelNode& value = children_[part];
    key += value.type_ == STRING ? value.GetText()
                                 : Numbers::Decimal(value.number_);
  }
  return key;
}

namespace {

// Texts of digits sort as numbers (group "9" before group "10"), others as
// text. The numbers stand together where text order puts their digits:
// after the texts that start below '0', before those that start with '0' or
// above ("1a" after "10"), so that the order is one order, which the maps of
// a diff need.
bool Digits(const wxString& text) {
  if (text.empty()) return false;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

bool BeforeNumbers(const wxString& text) {
  return text.empty() || text[0] < '0';
}

// Of two numbers the shorter is smaller: "9" comes before "10". At equal length the text order at
// the end is already number order. Leading zeros count as length, so "07" comes after "9", and
// different texts never compare equal.
int CompareTexts(const wxString& a, const wxString& b) {
  const bool a_digits = Digits(a), b_digits = Digits(b);
  if (a_digits && b_digits && a.length() != b.length()) {
    return a.length() < b.length() ? -1 : 1;
  }
  // "10" against "1a": '1' is not below '0', so the number comes first. "5" against "-1": '-' is
  // below '0', so the number comes last.
  if (a_digits && !b_digits) return BeforeNumbers(b) ? 1 : -1;
  if (b_digits && !a_digits) return BeforeNumbers(a) ? -1 : 1;
  return a.compare(b);
}

}  // namespace

int ModelNode::CompareKeys(const ModelNode& a, const ModelNode& b) {
  const size_t parts = a.key_parts_;
  for (size_t part = 0;
       part < parts && part < a.children_.size() && part < b.children_.size();
       ++part) {
    const ModelNode& x = a.children_[part];
    const ModelNode& y = b.children_[part];
    int order = 0;
    if (x.type_ == STRING || y.type_ == STRING) {
      order = CompareTexts(x.GetText(), y.GetText());
    } else if (x.number_ != y.number_) {
      order = x.number_ < y.number_ ? -1 : 1;
    }
    if (order != 0) return order;
  }
  return 0;
}

bool ModelNode::IsWhole() const {
  // An array of elements has no label; a list of values has one.
  return whole_ || (type_ != OBJECT && type_ != ARRAY) ||
         (type_ == ARRAY && label_ != nullptr);
}

wxString ModelNode::Display() const {
  if (shown_ && !shown_->empty()) return *shown_;
  switch (type_) {
    case STRING: return Numbers::Quote(GetText());
    case NUMBER: return Numbers::Decimal(number_);
    case BOOLEAN: return number_ != 0 ? "yes" : "no";
    case NONE: return "none";
    case OBJECT:
    case ARRAY: break;
  }
  // An object of A 1 and B 2 reads "A=1, B=2", an array of 1 and 3 reads "1, 3". Children print
  // through their own Display, so a child's Shown applies within.
  wxString text;
  for (const ModelNode& child : children_) {
    if (!text.empty()) text += ", ";
    if (type_ == OBJECT) text += child.GetKey() + L"=";
    text += child.Display();
  }
  return text.empty() ? wxString("none") : text;
}

bool ModelNode::SameValue(const ModelNode& a, const ModelNode& b) {
  if (a.type_ != b.type_ || a.number_ != b.number_ ||
      a.GetText() != b.GetText() || a.children_.size() != b.children_.size()) {
    return false;
  }
  // Children are compared by position, so the same members in another order are another value.
  // Elements left to Later are not in the vector and are not compared.
  for (size_t i = 0; i < a.children_.size(); ++i) {
    if (!a.children_[i].SameKey(b.children_[i]) ||
        !SameValue(a.children_[i], b.children_[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace kxtool
