// A small streaming JSON writer: objects, arrays, strings, numbers and
// booleans, indented by two spaces so that a diff of two runs reads well.
// show writes its large documents through it as the tree is walked; built
// whole as an nlohmann::json and dumped, the document of a scale-100 set
// took 1.6 to 1.8 times as long and 67 MB more memory at its peak (300 MB
// against 233 MB). What is read (the protocol) and small documents of
// their own (SARIF) use nlohmann::json.
#ifndef KXTOOL_JSONWRITER_H
#define KXTOOL_JSONWRITER_H

#include <string>
#include <vector>

#include <wx/string.h>

namespace kxtool {

// Write a value with Begin…/End… or Value; inside an object, Key comes
// before each value. The text is UTF-8.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(const wxString& key);
  JsonWriter& Value(const wxString& text);
  JsonWriter& Value(const char* text) { return Value(wxString(text)); }
  JsonWriter& Value(unsigned long number);
  JsonWriter& Value(long number);
  JsonWriter& Value(int number) { return Value(static_cast<long>(number)); }
  JsonWriter& Value(bool flag);
  JsonWriter& Null();

  // The document, ending in a line break once the outermost value is done.
  const std::string& Text() const { return text_; }
  // Hands over the text so far, for a document written out in parts; what
  // follows goes on from it.
  std::string TakeText();

  static std::string Escape(const wxString& text);

 private:
  void BeforeValue();
  void Close(char bracket);
  void NewLine();

  struct Level {
    bool empty;
  };
  std::string text_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace kxtool

#endif  // KXTOOL_JSONWRITER_H
