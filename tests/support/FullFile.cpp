/*
 * Builds the text of a configuration file by walking the element tree that FileFormat gives for
 * one file, from its root, each element writing its attributes, its content and then its children
 * by recursion. The constructor does all the work.
 */
#include "FullFile.h"

#include <algorithm>

namespace {

const char* Value(FileFormat::Reading reading) {
  return reading == FileFormat::COLOUR ? "#102030" : "1";
}

}  // namespace

FullFile::FullFile(FileFormat::File file, const FileFormat::Element* extra,
                   bool child)
    : file_(file), extra_(extra), child_(child) {
  text_ = "<?xml version=\"1.0\"?>\n";
  Write(FileFormat::Root(file));
}

void FullFile::Write(const FileFormat::Element& element) {
  const int line =
      1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  text_ += std::string("<") + element.name;
  for (size_t i = 0; i < element.attribute_count; ++i) {
    text_ += std::string(" ") + element.attributes[i].name + "=\"" +
             Value(element.attributes[i].reading) + "\"";
  }
  // Matched by address: an equal copy of the element would not get the attribute.
  if (&element == extra_) {
    extra_line_ = line;
    text_ += " extra=\"x\"";
  }
  text_ += ">";
  if (&element == extra_ && child_) {
    text_ += "\n<extra_child/>";
    child_line_ = line + 1;
  }
  // Text after a list item would make it unreadable.
  if (element.content != FileFormat::NOTHING) {
    text_ += Value(element.content);
  } else {
    text_ += "\n";
  }
  for (const FileFormat::Element* child :
       FileFormat::Children(file_, element)) {
    Write(*child);
  }
  text_ += std::string("</") + element.name + ">";
}
