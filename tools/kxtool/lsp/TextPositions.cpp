/*
 * Converts between byte offsets and line and character pairs. The constructor records where each
 * line starts; Offset and Position find the line there, then walk its UTF-8 sequences, counting
 * two units for a four-byte one and one for others. LineStop keeps line breaks out of Offset and
 * LineEnd.
 */
#include "lsp/TextPositions.h"

#include <algorithm>

namespace kxtool {

namespace {

// The UTF-8 sequence that starts with byte c: its length, and how many
// UTF-16 units it takes. A byte that starts none (junk) counts as one.
int SequenceLength(unsigned char c) {
  if (c >= 0xf0 && c < 0xf8) return 4;
  if (c >= 0xe0) return c < 0xf0 ? 3 : 1;
  if (c >= 0xc0) return 2;
  return 1;
}

}  // namespace

TextPositions::TextPositions(const std::string& text) : text_(text) {
  starts_.push_back(0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') starts_.push_back(i + 1);
  }
}

size_t TextPositions::LineStop(size_t line) const {
  size_t stop =
      line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
  if (stop > starts_[line] && text_[stop - 1] == '\r') --stop;
  return stop;
}

size_t TextPositions::Offset(TextPosition position) const {
  if (position.line < 0) return 0;
  if (static_cast<size_t>(position.line) >= starts_.size()) return text_.size();
  const size_t line = static_cast<size_t>(position.line);
  const size_t stop = LineStop(line);
  size_t at = starts_[line];
  int units = 0;
  // A character inside a surrogate pair moves past it: character 1 before a four-byte sequence
  // gives the offset after all four bytes.
  while (at < stop && units < position.character) {
    const int length = SequenceLength(static_cast<unsigned char>(text_[at]));
    units += length == 4 ? 2 : 1;
    // A sequence cut short must not carry the offset over the line break.
    at = std::min(stop, at + static_cast<size_t>(length));
  }
  return at;
}

TextPosition TextPositions::Position(size_t offset) const {
  offset = std::min(offset, text_.size());
  const size_t line = static_cast<size_t>(
      std::upper_bound(starts_.begin(), starts_.end(), offset) -
      starts_.begin() - 1);
  TextPosition position;
  position.line = static_cast<int>(line);
  for (size_t at = starts_[line]; at < offset;) {
    const int length = SequenceLength(static_cast<unsigned char>(text_[at]));
    position.character += length == 4 ? 2 : 1;
    at += static_cast<size_t>(length);
  }
  return position;
}

TextPosition TextPositions::LineEnd(int line) const {
  if (line < 0) line = 0;
  if (static_cast<size_t>(line) >= starts_.size()) {
    return Position(text_.size());
  }
  return Position(LineStop(static_cast<size_t>(line)));
}

}  // namespace kxtool
