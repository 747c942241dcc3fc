/*
 * Turns text into a flat list of elements in one forward pass, then answers questions about
 * offsets from that list. Scan goes from one "<" to the next, steps over comments, CDATA and
 * declarations, gives start tags to ScanStartTag and closes elements at end tags. Both share a
 * stack of open elements, whose top is the parent of the next one. The constructor runs the whole
 * scan on its own copy of the text, so the offsets refer to that copy.
 */
#include "files/XmlScan.h"

#include <string.h>

namespace kxtool {

namespace {

bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whatever is not a delimiter counts, including the bytes of non-ASCII UTF-8 characters.
bool NameChar(char c) {
  return !Space(c) && c != '<' && c != '>' && c != '/' && c != '=' &&
         c != '"' && c != '\'';
}

// Past the first occurrence of the marker from at, or the end of the text.
size_t Past(const std::string& text, size_t at, const char* marker) {
  const size_t found = text.find(marker, at);
  return found == std::string::npos ? text.size() : found + strlen(marker);
}

}  // namespace

const XmlScan::Attribute* XmlScan::Element::Find(const char* attribute) const {
  // When an attribute is written twice, the first one is returned.
  for (const Attribute& a : attributes) {
    if (a.name == attribute) return &a;
  }
  return nullptr;
}

XmlScan::XmlScan(const std::string& text) : text_(text) { Scan(); }

// Appends the element that starts at the "<" and returns where to resume, at least one byte
// further on, so Scan cannot stall. A "<" with no name behind it gives an element with an empty
// name.
size_t XmlScan::ScanStartTag(size_t at, std::vector<int>* open) {
  const size_t size = text_.size();
  Element element;
  element.begin = at;
  element.parent = open->empty() ? -1 : open->back();
  size_t i = at + 1;
  element.name_begin = i;
  while (i < size && NameChar(text_[i])) ++i;
  element.name = text_.substr(element.name_begin, i - element.name_begin);
  bool self_closed = false;
  while (i < size) {
    while (i < size && Space(text_[i])) ++i;
    if (i >= size || text_[i] == '<') break;  // a tag left half-typed
    if (text_[i] == '>') {
      element.start_closed = true;
      ++i;
      break;
    }
    if (text_[i] == '/') {
      ++i;
      if (i < size && text_[i] == '>') {
        element.start_closed = true;
        self_closed = true;
        ++i;
        break;
      }
      continue;
    }
    Attribute attribute;
    attribute.name_begin = i;
    while (i < size && NameChar(text_[i])) ++i;
    attribute.name =
        text_.substr(attribute.name_begin, i - attribute.name_begin);
    if (attribute.name.empty()) {
      ++i;  // a stray quote or "="
      continue;
    }
    // Looks ahead for "=" without moving i, so that an attribute without a value gets an empty
    // range right behind its name.
    size_t j = i;
    while (j < size && Space(text_[j])) ++j;
    if (j < size && text_[j] == '=') {
      ++j;
      while (j < size && Space(text_[j])) ++j;
      attribute.has_value = true;
      if (j < size && (text_[j] == '"' || text_[j] == '\'')) {
        const char quote = text_[j];
        attribute.value_begin = ++j;
        // A value whose quote is not closed before the next tag is one
        // being typed: it ends there.
        while (j < size && text_[j] != quote && text_[j] != '<') ++j;
        // In <a b="xy"> the value runs from 6 to 8 and the tag stops at 10.
        attribute.value_end = j;
        if (j < size && text_[j] == quote) ++j;
      } else {
        attribute.value_begin = j;
        while (j < size && NameChar(text_[j])) ++j;
        attribute.value_end = j;
      }
      i = j;
    } else {
      attribute.value_begin = attribute.value_end = i;
    }
    element.attributes.push_back(attribute);
  }
  element.start_end = i;
  element.content_begin = element.content_end = i;
  element.end = i;
  elements_.push_back(element);
  // Indexes are kept, not pointers, because elements_ may reallocate as it grows. A half-typed tag
  // counts as open too, so in <a <b/> the parent of b is a.
  if (!self_closed) open->push_back(static_cast<int>(elements_.size() - 1));
  return i;
}

void XmlScan::Scan() {
  const size_t size = text_.size();
  std::vector<int> open;
  size_t i = 0;
  while (i < size) {
    if (text_[i] != '<') {
      ++i;
      continue;
    }
    // The longer openers are tested before "<!", or a comment holding ">" would end there.
    if (text_.compare(i, 4, "<!--") == 0) {
      i = Past(text_, i + 4, "-->");
    } else if (text_.compare(i, 9, "<![CDATA[") == 0) {
      i = Past(text_, i + 9, "]]>");
    } else if (text_.compare(i, 2, "<?") == 0) {
      i = Past(text_, i + 2, "?>");
    } else if (text_.compare(i, 2, "<!") == 0) {
      i = Past(text_, i + 2, ">");
    } else if (text_.compare(i, 2, "</") == 0) {
      const size_t tag = i;
      size_t j = i + 2;
      while (j < size && NameChar(text_[j])) ++j;
      const std::string name = text_.substr(tag + 2, j - tag - 2);
      i = j;
      while (i < size && text_[i] != '>' && text_[i] != '<') ++i;
      if (i < size && text_[i] == '>') ++i;
      // Closes the innermost open element of that name, and any left open
      // inside it; an end tag that matches none is passed over.
      for (size_t k = open.size(); k-- > 0;) {
        // For <a><b></a> the end tag matches a, so b is closed with it: both get content_end 6 and
        // end 10.
        if (elements_[open[k]].name != name) continue;
        while (open.size() > k) {
          Element& closed = elements_[open.back()];
          closed.content_end = tag;
          closed.end = i;
          open.pop_back();
        }
        break;
      }
    } else {
      i = ScanStartTag(i, &open);
    }
  }
  for (int index : open) {
    elements_[index].content_end = size;
    elements_[index].end = size;
  }
}

int XmlScan::Innermost(size_t offset, size_t Element::*stop) const {
  int found = -1;
  for (size_t k = 0; k < elements_.size(); ++k) {
    const Element& e = elements_[k];
    // Elements are sorted by begin, so no later one can hold offset. The stop itself is included;
    // between <a/> and <b/>, at offset 4, both match and the later one, b, wins.
    if (e.begin > offset) break;
    if (offset <= e.*stop) found = static_cast<int>(k);
  }
  return found;
}

int XmlScan::TagAt(size_t offset) const {
  return Innermost(offset, &Element::start_end);
}

int XmlScan::ElementAt(size_t offset) const {
  return Innermost(offset, &Element::end);
}

std::string XmlScan::Value(const Attribute& attribute) const {
  // The text is as written, with entities left undecoded.
  return text_.substr(attribute.value_begin,
                      attribute.value_end - attribute.value_begin);
}

std::string XmlScan::Content(const Element& element, size_t* begin,
                             size_t* end) const {
  size_t stop = text_.find('<', element.content_begin);
  // In <a/>text<b/> the next "<" lies beyond the content of a, so the result is cut to the empty
  // range at 4.
  if (stop == std::string::npos || stop > element.content_end) {
    stop = element.content_end;
  }
  *begin = element.content_begin;
  *end = stop;
  return text_.substr(*begin, stop - *begin);
}

}  // namespace kxtool
