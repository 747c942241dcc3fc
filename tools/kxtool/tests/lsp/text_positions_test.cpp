#include <gtest/gtest.h>

#include <string>

#include "lsp/TextPositions.h"

using kxtool::TextPosition;
using kxtool::TextPositions;

namespace {

// Characters count UTF-16 units: "é" is one (two bytes), "𝄞" two (four
// bytes); CR LF ends a line as LF does.
TEST(TextPositionsTest, Utf16CharactersAndLineEnds) {
  const std::string text =
      "a\xc3\xa9"
      "b\r\n\xf0\x9d\x84\x9e"
      "c\nlast";
  const TextPositions positions(text);
  struct Case {
    int line;
    int character;
    size_t offset;
  };
  const Case cases[] = {
      {0, 0, 0},  {0, 1, 1},           {0, 2, 3},
      {0, 3, 4},  {0, 99, 4},  // past the end
      {1, 0, 6},  {1, 2, 10},          {1, 3, 11},
      {2, 4, 16}, {9, 0, text.size()},
  };
  for (const Case& c : cases) {
    TextPosition p;
    p.line = c.line;
    p.character = c.character;
    EXPECT_EQ(c.offset, positions.Offset(p)) << c.line << ":" << c.character;
  }
  const TextPosition back = positions.Position(10);
  EXPECT_EQ(1, back.line);
  EXPECT_EQ(2, back.character);
  EXPECT_EQ(3, positions.LineEnd(0).character);
  EXPECT_EQ(3, positions.Lines());
}

TEST(TextPositionsTest, JunkBytesCountOneEach) {
  const std::string text = "\xff\xfe\xc3";  // a cut sequence at the end
  const TextPositions positions(text);
  EXPECT_EQ(3u, positions.Offset({0, 9}));
  EXPECT_EQ(2, positions.Position(2).character);
}

}  // namespace
