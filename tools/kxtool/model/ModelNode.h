// One node of the neutral tree of a loaded model, which kxtool show renders
// as text or JSON and kxtool diff compares: a JSON value, plus what people
// need besides the value (the line show prints, the name an operator knows
// a thing by, the element of the file it comes from).
#ifndef KXTOOL_MODELNODE_H
#define KXTOOL_MODELNODE_H

#include <functional>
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
  // An ASCII key of the tree's own, a string literal (not from a file): one
  // shared copy of each such key serves every node, where a copy per node
  // would cost an allocation per member in a large set.
  ModelNode& Add(const char* key, ModelNode node);
  ModelNode& Append(ModelNode node);

  // An array whose elements are made only as it is walked, one at a time:
  // show renders each and frees it before the next is made, so that the
  // tree of a large set is never whole. Make hands take each element.
  typedef std::function<void(ModelNode element)> Take;
  typedef std::function<void(const Take& take)> Maker;
  ModelNode& Later(Maker maker);
  // The elements made later, after Children; none when the node holds
  // them all.
  void MakeLater(const Take& take) const;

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
  //
  // An element's key is its first key_parts members (numbers compare as
  // numbers); its name is made from its members by namer, only when a
  // change needs it, as most elements of two large sets do not change.
  typedef wxString (*Namer)(const ModelNode& element);
  ModelNode& Element(Namer namer, int key_parts = 1);
  // The name of an area, or of a part of a file that is one thing.
  ModelNode& Title(const wxString& name);
  ModelNode& Label(const char* label);
  ModelNode& Shown(const wxString& shown);
  // The same, one text that many nodes share (the name of a source that
  // many buttons route).
  ModelNode& Shown(std::shared_ptr<const wxString> shown);
  ModelNode& Whole();
  // The XML element the node comes from and the attribute that holds its
  // key there, for finding the reports of the loader that concern it. A key
  // of several parts names their attributes separated by spaces ("row
  // col").
  ModelNode& Source(const char* element, const char* key_attribute);

  Type GetType() const { return type_; }
  const wxString& GetKey() const {
    return shared_key_ ? *shared_key_ : Texts().key;
  }
  // True when the two have the same key, as members of an object.
  bool SameKey(const ModelNode& other) const;
  const wxString& GetText() const;
  unsigned long GetNumber() const { return number_; }
  bool GetFlag() const { return number_ != 0; }
  const std::vector<ModelNode>& Children() const { return children_; }
  const wxString& GetLine() const { return Texts().line; }
  int GetTextRank() const { return text_rank_; }
  wxString GetName() const;
  // The key's parts as text, separated by spaces ("0 1").
  wxString GetElementKey() const;
  // Orders two elements of one array by key: negative, 0 or positive.
  static int CompareKeys(const ModelNode& a, const ModelNode& b);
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
  // millions of nodes, most of them numbers with a shared key.
  struct Details {
    wxString key;
    wxString line;
    wxString name;
    Maker later;
  };

  void Swap(ModelNode& other) noexcept;
  const Details& Texts() const;
  Details& EditTexts();

  Type type_;
  bool whole_ = false;
  unsigned char key_parts_ = 0;
  int text_rank_ = 0;
  const wxString* shared_key_ = nullptr;  // instead of Details' key when set
  std::unique_ptr<wxString> text_;        // a string's value only
  unsigned long number_ = 0;
  std::vector<ModelNode> children_;
  std::unique_ptr<Details> details_;
  std::shared_ptr<const wxString> shown_;
  Namer namer_ = nullptr;
  const char* label_ = nullptr;
  const char* element_ = nullptr;
  const char* key_attribute_ = nullptr;
};

}  // namespace kxtool

#endif  // KXTOOL_MODELNODE_H
