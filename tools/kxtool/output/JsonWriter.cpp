/*
 * Builds JSON by appending to one string, while a stack of levels remembers for each open object
 * or array whether it is still empty. Keys and values first pass BeforeValue, which places commas,
 * line breaks and indentation. The order of calls is not checked: pairing Begin with End and Key
 * with a value is up to the caller.
 */
#include "output/JsonWriter.h"

#include <cstdio>

namespace kxtool {

void JsonWriter::NewLine() {
  text_ += '\n';
  text_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeValue() {
  // The key has already placed the comma and the line break, so its value stays on the same line.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back().empty) text_ += ',';
  levels_.back().empty = false;
  NewLine();
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  levels_.push_back({true});
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  levels_.push_back({true});
  return *this;
}

// Needs an open level. The level is popped before NewLine, so the bracket lines up with the line
// that opened it; an empty one closes at once, as {} or [].
void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) NewLine();
  text_ += bracket;
  if (levels_.empty()) text_ += '\n';
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(const wxString& key) {
  BeforeValue();
  text_ += Escape(key);
  text_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(const wxString& text) {
  BeforeValue();
  text_ += Escape(text);
  return *this;
}

JsonWriter& JsonWriter::Value(unsigned long number) {
  BeforeValue();
  text_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::Value(long number) {
  BeforeValue();
  text_ += std::to_string(number);
  return *this;
}

// A string literal would convert to bool before wxString, which is why the class also has an
// overload for const char*.
JsonWriter& JsonWriter::Value(bool flag) {
  BeforeValue();
  text_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

// Only the text is taken; levels_ and after_key_ stay, so commas and indentation carry on
// correctly.
std::string JsonWriter::TakeText() {
  std::string text;
  text.swap(text_);
  return text;
}

std::string JsonWriter::Escape(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  std::string result = "\"";
  for (size_t i = 0; i < utf8.length(); ++i) {
    // Unsigned, so that the bytes of multi-byte UTF-8 characters are not negative and taken for
    // control characters below.
    const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
    switch (c) {
      case '"': result += "\\\""; break;
      case '\\': result += "\\\\"; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          result += escaped;
        } else {
          result += static_cast<char>(c);
        }
    }
  }
  return result + "\"";
}

}  // namespace kxtool
