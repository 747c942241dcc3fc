/*
 * Checks the scanner that follows tag depth in raw XML bytes and stops in front of the first tag
 * beyond the limit. One table of texts is run whole, in two pieces at each possible split, and
 * byte by byte, and each way must give the same line and name. Markup inside comments, CDATA,
 * instructions, quoted values and document types must not count as tags. Scan returns how many
 * bytes may be passed on, which the tests add up across pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "common/NestingScanner.h"

using kxz::NestingScanner;

namespace {

struct ScanCase {
  const char* label;
  std::string text;
  int max_depth;
  bool exceeded;
  int line;          // of the tag too deep
  const char* name;  // its name, UTF-8
  // Counted in bytes, also for UTF-16. For a text within the limit it is the size of the text,
  // since all of it is passed on.
  size_t cut;        // where that tag's '<' starts
};

// Lets GoogleTest print the label instead of the raw bytes of the structure.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.label; }

ScanCase Case(const char* label, const std::string& text, int max_depth) {
  return ScanCase{label, text, max_depth, false, 0, "", text.size()};
}

ScanCase Deep(const char* label, const std::string& text, int max_depth,
              int line, const char* name, size_t cut) {
  return ScanCase{label, text, max_depth, true, line, name, cut};
}

// Both strings must be defined before kCases, which uses them while it is initialised and keeps a
// pointer into kCutName. A name of 300 characters is reported as its first 200.
const std::string kLongName(300, 'n');
const std::string kCutName(200, 'n');

const ScanCase kCases[] = {
    Case("closed", "<a><b></b></a>", 2),
    Case("empty elements and closes", "<a><b/><b x='1'/><b></b></a>", 2),
    Case("siblings return to the top", "<a><b></b></a><a><b/></a>", 2),
    Deep("third level", "<a><b><c></c></b></a>", 2, 1, "c", 6),
    Deep("an empty element counts", "<a><b><c/></b></a>", 2, 1, "c", 6),
    Deep("one level", "<a><b>", 1, 1, "b", 3),
    Deep("lines", "<a>\n<b>\r\n<c>", 2, 3, "c", 9),
    Deep("lone CR ends a line", "<a>\r<b>\r<c x='1'>", 2, 3, "c", 8),
    Deep("CR LF, LF CR", "<a>\r\n\r\n<b>\n\r<c>", 2, 5, "c", 12),
    Case("comment", "<a><b><!-- <c><d> - -> --></b></a>", 2),
    Case("empty comment", "<a><b><!----><!-- - --></b></a>", 2),
    Deep("after a comment", "<a><b><!-- x --><c>", 2, 1, "c", 16),
    Case("CDATA", "<a><b><![CDATA[<c> ]] ]> ]]]></b></a>", 2),
    Deep("after CDATA", "<a><b><![CDATA[x]]><c/>", 2, 1, "c", 19),
    Case("instructions", "<?xml version='1.0'?><a><b><?p <c> ? > ?></b></a>",
         2),
    Deep("after an instruction", "<a><b><?p ?><c>", 2, 1, "c", 12),
    Deep("quoted '>' and '/>'", "<a t='>'><b u=\"/>\"><c>", 2, 1, "c", 19),
    Case("quoted tags", "<a t='<c>' u=\"<d/>\"><b/></a>", 1 + 1),
    Case("document type",
         "<!DOCTYPE a [<!ENTITY e '<c><c><c>'><!-- don't ]> -->"
         "<?p ]> ' ?><!ATTLIST a x CDATA \"]>\">]><a><b></b></a>",
         2),
    Deep("after a document type", "<!DOCTYPE a [<!ELEMENT a ANY>]>\n<a><b><c>",
         2, 2, "c", 38),
    Deep("UTF-8 name",
         "<a><b><\xC3\xA4"
         "bc d='1'>",
         2, 1,
         "\xC3\xA4"
         "bc",
         6),
    Deep("Latin-1 name", "<a><b><\xE4x>", 2, 1, "\xC3\xA4x", 6),
    Deep("name cut", "<a><b><" + kLongName + ">", 2, 1, kCutName.c_str(), 6),
    Case("UTF-16 big endian", Utf16("<a><b></b></a>", true, false), 2),
    Deep("UTF-16 little endian, marked", Utf16("<a><b><c>", false, true), 2, 1,
         "c", 14),
    Deep("UTF-16 big endian, marked", Utf16("<a>\n<b><c\xE4>", true, true), 2,
         2, "c\xC3\xA4", 16),
    Deep("UTF-16 little endian", Utf16("<a><b><cd>", false, false), 2, 1, "cd",
         12),
    // Unmarked UTF-16 that starts with white space: still two bytes a unit.
    Deep("UTF-16 big endian, a line first", Utf16("\n<a><b><c>", true, false),
         2, 2, "c", 14),
    Case("UTF-16 little endian, a blank first, siblings",
         Utf16(" <a><b/><b></b><b x='1'/></a>", false, false), 2),
};

class NestingScan : public ::testing::TestWithParam<ScanCase> {};

// Bytes per character: 2 if one of the first two bytes is zero or the first is 0xFE or 0xFF, as in
// a byte order mark. The cast is needed because char may be signed, and the comparison would then
// never hold.
size_t Unit(const std::string& text) {
  return text.size() >= 2 && (text[0] == '\0' || text[1] == '\0' ||
                              static_cast<unsigned char>(text[0]) >= 0xFE)
             ? 2
             : 1;
}

void ExpectFound(const ScanCase& c, const NestingScanner& scanner) {
  EXPECT_EQ(c.exceeded, scanner.Exceeded());
  EXPECT_EQ(c.line, scanner.Line());
  EXPECT_EQ(c.name, std::string(scanner.Name().utf8_str()));
  // Holds for this table because in each text that goes too deep the name is followed by the
  // character that ends it.
  EXPECT_EQ(c.exceeded, scanner.NameComplete());
}

TEST_P(NestingScan, StopsBeforeTheTagTooDeep) {
  const ScanCase& c = GetParam();
  NestingScanner scanner(c.max_depth);
  EXPECT_EQ(c.cut, scanner.Scan(c.text.data(), c.text.size()));
  ExpectFound(c, scanner);
}

// Pieces as a file is read: whatever the split, the parser gets no more
// than the '<' of the tag too deep (with at most a byte of its name in
// UTF-16), never a name whole.
TEST_P(NestingScan, FindsTheSameInAnyPieces) {
  const ScanCase& c = GetParam();
  const size_t unit = Unit(c.text);
  // Includes 0 and the full size, so an empty first or second piece is covered too.
  for (size_t split = 0; split <= c.text.size(); ++split) {
    SCOPED_TRACE(split);
    NestingScanner scanner(c.max_depth);
    size_t passed = scanner.Scan(c.text.data(), split);
    passed += scanner.Scan(c.text.data() + split, c.text.size() - split);
    EXPECT_LE(c.cut, passed);
    // Without a tag too deep the sum must be exactly the size of the text. Otherwise a split
    // behind the '<' may have let it through: at most cut + 1 with one byte a character, and cut +
    // 3 in UTF-16.
    EXPECT_GT(c.cut + (c.exceeded ? 2 * unit : 1), passed);
    ExpectFound(c, scanner);
  }
  NestingScanner bytewise(c.max_depth);
  size_t passed = 0;
  for (size_t i = 0; i < c.text.size(); ++i) {
    passed += bytewise.Scan(c.text.data() + i, 1);
  }
  EXPECT_LE(c.cut, passed);
  EXPECT_GT(c.cut + (c.exceeded ? 2 * unit : 1), passed);
  ExpectFound(c, bytewise);
}

INSTANTIATE_TEST_SUITE_P(Texts, NestingScan, ::testing::ValuesIn(kCases));

TEST(NestingScanner, NameWaitsForTheRestOfTheText) {
  NestingScanner scanner(1);
  const std::string text = "<a><bc";
  EXPECT_EQ(3u, scanner.Scan(text.data(), text.size()));
  EXPECT_TRUE(scanner.Exceeded());
  EXPECT_FALSE(scanner.NameComplete());
  // Once the limit is exceeded nothing more is passed on, but the scanner goes on reading the
  // name: "bc" from the first piece and "d" up to the blank.
  EXPECT_EQ(0u, scanner.Scan("d e>", 4));
  EXPECT_TRUE(scanner.NameComplete());
  EXPECT_EQ("bcd", scanner.Name());
}

}  // namespace
