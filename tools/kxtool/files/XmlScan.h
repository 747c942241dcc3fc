// The elements of a text as an editor holds it, found by a scan that never
// fails: start and end offsets, attributes with where their values stand,
// and each element's parent. Half-typed tags, unclosed elements, binary
// junk and any depth of nesting give a best reading, never an error, so
// that an editor can point into a text that does not parse. Offsets are
// bytes of the UTF-8 text.
#ifndef KXTOOL_XMLSCAN_H
#define KXTOOL_XMLSCAN_H

#include <stddef.h>

#include <string>
#include <vector>

namespace kxtool {

class XmlScan {
 public:
  struct Attribute {
    std::string name;
    size_t name_begin = 0;
    size_t value_begin = 0;  // inside the quotes
    size_t value_end = 0;
    bool has_value = false;  // an "=" and a value, even an empty one
  };
  struct Element {
    std::string name;  // as written
    size_t begin = 0;  // the "<"
    size_t name_begin = 0;
    size_t start_end = 0;  // past the start tag's ">", or where it stops
    size_t end = 0;        // past the end tag (or the start tag's "/>")
    // The text between the start and the end tag; empty for "<a/>".
    size_t content_begin = 0;
    size_t content_end = 0;
    int parent = -1;  // index into Elements(), -1 for a top-level element
    bool start_closed = false;  // the start tag reached its ">"
    std::vector<Attribute> attributes;

    const Attribute* Find(const char* attribute) const;
  };

  explicit XmlScan(const std::string& text);

  const std::string& Text() const { return text_; }
  // In document order, so a parent stands before its children.
  const std::vector<Element>& Elements() const { return elements_; }
  // The innermost element whose start tag holds offset (from "<" to the
  // end of the tag); -1 when none does.
  int TagAt(size_t offset) const;
  // The innermost element whose extent holds offset; -1 outside them all.
  int ElementAt(size_t offset) const;
  // The value of the attribute, or of the content up to its first tag.
  std::string Value(const Attribute& attribute) const;
  std::string Content(const Element& element, size_t* begin, size_t* end) const;

 private:
  // The last element, in document order, that begins at or before offset
  // and whose stop member is at or past it: TagAt and ElementAt differ
  // only in where an element is taken to stop.
  int Innermost(size_t offset, size_t Element::*stop) const;
  void Scan();
  size_t ScanStartTag(size_t at, std::vector<int>* open);

  std::string text_;
  std::vector<Element> elements_;
};

}  // namespace kxtool

#endif  // KXTOOL_XMLSCAN_H
