// Positions in a text as the protocol gives them, a line and a character
// counted in UTF-16 code units, against byte offsets of the UTF-8 text.
#ifndef KXTOOL_TEXTPOSITIONS_H
#define KXTOOL_TEXTPOSITIONS_H

#include <stddef.h>

#include <string>
#include <vector>

namespace kxtool {

struct TextPosition {
  int line = 0;  // from 0
  int character = 0;
};

// Holds a reference to the text, which must outlive it and not change.
class TextPositions {
 public:
  explicit TextPositions(const std::string& text);

  // A position past the end of its line is the line's end, and one past the
  // last line the text's end.
  size_t Offset(TextPosition position) const;
  TextPosition Position(size_t offset) const;
  // The line (from 0) as a range from its start to its end.
  TextPosition LineEnd(int line) const;
  int Lines() const { return static_cast<int>(starts_.size()); }

 private:
  size_t LineStop(size_t line) const;

  const std::string& text_;
  std::vector<size_t> starts_;
};

}  // namespace kxtool

#endif  // KXTOOL_TEXTPOSITIONS_H
