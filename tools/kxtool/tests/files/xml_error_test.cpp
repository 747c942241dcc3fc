#include <gtest/gtest.h>

#include <string>

#include "files/XmlError.h"

namespace {

struct HintCase {
  const char* label;
  std::string bytes;
  int error_line;
  const char* hint;  // a part of the hint; "" for none
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.label; }

class EncodingHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(EncodingHint, NamesTheBytesAndTheDeclaration) {
  const HintCase& c = GetParam();
  const wxString hint = kxtool::XmlError::EncodingHint(c.bytes, c.error_line);
  if (*c.hint == '\0') {
    EXPECT_EQ(wxString(), hint);
  } else {
    EXPECT_NE(wxNOT_FOUND, hint.Find(c.hint)) << hint;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, EncodingHint,
    ::testing::Values(
        HintCase{"Latin1DeclaredUtf8",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<k>\n"
                 "<s name=\"G\xf6teborg\"/>\n</k>",
                 3,
                 "byte 0xF6 on line 3 is not UTF-8, but the file declares "
                 "encoding=\"UTF-8\""},
        HintCase{"DeclarationInSingleQuotes",
                 "<?xml version='1.0' encoding='utf-8'?><k a=\"\xe9\"/>", 1,
                 "declares encoding=\"utf-8\""},
        HintCase{"NoDeclaration", "<k>\n\xe9</k>", 2,
                 "without an encoding declaration the file is read as UTF-8"},
        HintCase{"ParserGaveNoLine", "<k>\xe9</k>", 0, "byte 0xE9 on line 1"},
        HintCase{"OverlongSlash", "<k>\xc0\xaf</k>", 1, "byte 0xC0"},
        HintCase{"SurrogateInUtf8", "<k>\xed\xa0\x80</k>", 1, "byte 0xED"},
        HintCase{"TruncatedAtTheEnd", "<k/>\n\xe2\x82", 2, "byte 0xE2"},
        HintCase{"Latin1Declared",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><k>\xe9</k>",
                 1, ""},
        HintCase{"ValidUtf8", "<k>\n\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\xbb</a>",
                 2, ""},
        HintCase{"AnEarlierMistake", "<k>\n<a>\n</k>\n\xe9", 3, ""}));

}  // namespace
