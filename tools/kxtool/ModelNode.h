// One node of the neutral tree of a loaded model, which kxtool show renders
// as text or JSON and kxtool diff compares: a JSON value, plus what people
// need besides the value (the line show prints, the name an operator knows
// a thing by, the element of the file it comes from).
#ifndef KXTOOL_MODELNODE_H
#define KXTOOL_MODELNODE_H

#include <memory>
#include <vector>

#include <wx/string.h>

namespace kxtool {

class ModelNode {
 public:
  enum Type { OBJECT, ARRAY, STRING, NUMBER, BOOLEAN, NONE };

  explicit ModelNode(Type type = OBJECT) : type_(type) {}
  // wxString has no move of its own: without this move, a vector of nodes
  // that grows copies every subtree it holds.
  ModelNode(ModelNode&& other) noexcept;
  ModelNode& operator=(ModelNode&& other) noexcept;
  ModelNode(const ModelNode& other);
  ModelNode& operator=(const ModelNode& other);
  static ModelNode String(const wxString& text);
  static ModelNode Number(unsigned long number);
  static ModelNode Boolean(bool flag);

  // A member of an object (key as JSON shows it) or an element of an array;
  // returns the node as added, for its details.
  ModelNode& Add(const wxString& key, ModelNode node);
  // An ASCII key of the tree's own (not from a file): one shared copy of
  // each such key serves every node, where a copy per node would cost an
  // allocation per member in a large set.
  ModelNode& Add(const char* key, ModelNode node);
  ModelNode& Append(ModelNode node);

  // show's text: the node's line, or several, without indent. A node with a
  // line puts its children one level deeper; a node without one prints its
  // children at its own level. In the text a node comes after its siblings
  // of a lower rank, which orders a few parts otherwise than JSON does.
  ModelNode& Line(const wxString& line);
  ModelNode& TextRank(int rank);

  // diff: an element of an array is matched by its key among its siblings
  // and named by its name ("switch B"). A member is compared only when it
  // has a label ("slot"), or holds elements; a node with a name heads an
  // area. Shown is the value as an operator reads it, when not the plain
  // value. A whole node is one value, even with children (a map of
  // sources); so is a labelled array (a list of ids).
  ModelNode& Element(const wxString& name, const wxString& key);
  ModelNode& Label(const char* label);
  ModelNode& Shown(const wxString& shown);
  ModelNode& Whole();
  // The XML element the node comes from and the attribute that holds its
  // key there, for finding the reports of the loader that concern it.
  ModelNode& Source(const char* element, const char* key_attribute);

  Type GetType() const { return type_; }
  const wxString& GetKey() const { return shared_key_ ? *shared_key_ : key_; }
  const wxString& GetText() const { return text_; }
  unsigned long GetNumber() const { return number_; }
  bool GetFlag() const { return number_ != 0; }
  const std::vector<ModelNode>& Children() const { return children_; }
  const wxString& GetLine() const { return Texts().line; }
  int GetTextRank() const { return text_rank_; }
  const wxString& GetName() const { return Texts().name; }
  const wxString& GetElementKey() const { return Texts().element_key; }
  const char* GetLabel() const { return label_; }
  bool IsWhole() const;
  const char* GetElement() const { return element_; }
  const char* GetKeyAttribute() const { return key_attribute_; }

  // The value as the diff prints it: Shown, else the plain value.
  wxString Display() const;
  // True when the two hold the same value, leaving the details aside.
  static bool SameValue(const ModelNode& a, const ModelNode& b);

 private:
  // What only some nodes have, kept out of line: a large set's tree has
  // millions of nodes, most of them plain values.
  struct Details {
    wxString line;
    wxString name;
    wxString element_key;
    wxString shown;
  };

  void Swap(ModelNode& other) noexcept;
  const Details& Texts() const;
  Details& EditTexts();

  Type type_;
  wxString key_;
  const wxString* shared_key_ = nullptr;  // instead of key_ when set
  wxString text_;
  unsigned long number_ = 0;
  std::vector<ModelNode> children_;
  std::unique_ptr<Details> details_;
  int text_rank_ = 0;
  const char* label_ = nullptr;
  bool whole_ = false;
  const char* element_ = nullptr;
  const char* key_attribute_ = nullptr;
};

}  // namespace kxtool

#endif  // KXTOOL_MODELNODE_H
