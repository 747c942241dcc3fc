// A configuration file of every element that FileFormat lists, once each,
// with every attribute it lists, for tests that check that the loaders and
// the schemas take all of them. Values are ones that every reading takes as
// meant ("1", and "#102030" for a colour), so that no element is skipped and
// the children of each are read; "1" is also the id every list names.
#ifndef KXZ_TESTS_FULLFILE_H
#define KXZ_TESTS_FULLFILE_H

#include <string>

#include "common/FileFormat.h"

// Each start tag stands on a line of its own. The element extra, when
// given, also gets the attribute "extra" and, when child is set, a first
// child <extra_child/>; the lines of both are kept.
class FullFile {
 public:
  FullFile(FileFormat::File file, const FileFormat::Element* extra = nullptr,
           bool child = false);

  const std::string& Text() const { return text_; }
  int ExtraLine() const { return extra_line_; }
  int ChildLine() const { return child_line_; }

 private:
  void Write(const FileFormat::Element& element);

  FileFormat::File file_;
  const FileFormat::Element* extra_;
  bool child_;
  std::string text_;
  int extra_line_ = 0;
  int child_line_ = 0;
};

#endif  // KXZ_TESTS_FULLFILE_H
