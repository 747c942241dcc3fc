/*
 * Checks the explanations given for XML files that cannot be used. One table feeds bytes and an
 * error line to EncodingHint; another feeds whole file contents to OfBytes and compares code, line
 * and full message. Wide() builds the UTF-16 and UTF-32 inputs for the second table. The last test
 * goes through Diagnose with real paths, for the failures that only a file system can produce: a
 * directory, a missing file, denied permission and a read error.
 */
#include <gtest/gtest.h>

#include <string>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "TestFiles.h"
#include "files/XmlError.h"

namespace {

struct HintCase {
  const char* label;
  std::string bytes;
  // Lines count from 1; 0 stands for a parser that gave no line.
  int error_line;
  const char* hint;  // a part of the hint; "" for none
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.label; }

class EncodingHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(EncodingHint, NamesTheBytesAndTheDeclaration) {
  const HintCase& c = GetParam();
  const wxString hint = kxtool::XmlError::EncodingHint(c.bytes, c.error_line);
  // An empty expectation needs a branch of its own, because Find("") would succeed on any hint and
  // prove nothing.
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

namespace {

// Text in UTF-16 or UTF-32 from ASCII, with a byte order mark when asked.
std::string Wide(const std::string& ascii, int unit, bool big_endian,
                 bool bom) {
  std::string bytes;
  // The \x01 only holds the place of the mark; the loop puts 0xFEFF in its stead at index 0.
  const std::string text = bom ? std::string("\x01", 1) + ascii : ascii;
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast keeps a char from being sign-extended into the upper bytes where char is signed.
    const unsigned long value =
        bom && i == 0 ? 0xfeff : static_cast<unsigned char>(text[i]);
    for (int b = 0; b < unit; ++b) {
      // Big-endian starts with the highest byte, little-endian with the lowest. With a unit of 2,
      // "k" (0x6B) becomes 00 6B or 6B 00; with a unit of 4, the little-endian mark becomes FF FE
      // 00 00.
      const int shift = 8 * (big_endian ? unit - 1 - b : b);
      bytes += static_cast<char>((value >> shift) & 0xff);
    }
  }
  return bytes;
}

struct ParseCase {
  const char* label;
  std::string bytes;
  const char* code;
  int line;
  const char* message;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.label; }

class Diagnosis : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Diagnosis, SaysWhatIsWrongInTheWritersWords) {
  const ParseCase& c = GetParam();
  // The type needs its full name: inside this test, plain Diagnosis is the fixture class.
  const kxtool::XmlError::Diagnosis d = kxtool::XmlError::OfBytes(c.bytes);
  // Both codes are C strings, so they are compared by content; EXPECT_EQ would compare the
  // pointers.
  EXPECT_STREQ(c.code, d.code);
  EXPECT_EQ(c.line, d.line);
  // The whole message must match, so any change of wording in XmlError needs the same change in
  // the table.
  EXPECT_EQ(wxString::FromUTF8(c.message), d.message);
}

// The line break at the end counts: what follows the declaration starts on the next line. Rows
// wrap it in std::string before adding text, since + does not join two character arrays.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Diagnosis,
    ::testing::Values(
        ParseCase{"Empty", "", "empty-file", 0, "the file is empty"},
        ParseCase{"WhiteSpaceOnly", " \n\t\n", "empty-file", 0,
                  "the file holds only white space"},
        ParseCase{"CommentOnly", "<!-- nothing yet -->\n", "not-xml", 1,
                  "cannot be read as XML: the file holds no element"},
        ParseCase{"EndsInsideAnElement",
                  "<k>\n<networks>\n<network id=\"1\">\n<platform/>\n",
                  "not-xml", 4,
                  "cannot be read as XML: the file ends inside <network>, "
                  "opened on line 3: its end tag </network> is missing"},
        ParseCase{"MismatchedEndTag",
                  "<k>\n<sources>\n<source index=\"1\">\n</sources>\n</k>\n",
                  "not-xml", 4,
                  "cannot be read as XML: the end tag </sources> on line 4 "
                  "does not match the start tag <source> on line 3: write "
                  "</source> to end it first"},
        ParseCase{"BareAmpersandInAValue",
                  "<k>\n<source index=\"1\" name=\"R&D\"/>\n</k>", "not-xml", 2,
                  "cannot be read as XML: a bare \"&\" on line 2 in the value "
                  "of attribute \"name\" of <source>: write &amp; for it"},
        ParseCase{"BareAmpersandInText",
                  "<k>\n<networks>1 & 2</networks>\n</k>", "not-xml", 2,
                  "cannot be read as XML: a bare \"&\" on line 2 in the text "
                  "of <networks>: write &amp; for it"},
        ParseCase{"BareLessThanInAValue",
                  "<k>\n<source index=\"1\" name=\"a<b\"/>\n</k>", "not-xml", 2,
                  "cannot be read as XML: a bare \"<\" on line 2 in the value "
                  "of attribute \"name\" of <source>: write &lt; for it"},
        ParseCase{"BareLessThanInText", "<k>\n<label>a < b</label>\n</k>",
                  "not-xml", 2,
                  "cannot be read as XML: a bare \"<\" on line 2 in the text "
                  "of <label>: write &lt; for it"},
        ParseCase{"DeclarationAfterBlankLines",
                  std::string("\n\n") + kDecl + "<k/>", "not-xml", 3,
                  "cannot be read as XML: the XML declaration on line 3 is "
                  "not at the start of the file: 2 line breaks come before "
                  "it, and it must come first"},
        ParseCase{"DeclarationAfterAComment",
                  std::string("<!-- set 1 -->") + kDecl + "<k/>", "not-xml", 1,
                  "cannot be read as XML: the XML declaration on line 1 is "
                  "not at the start of the file: a comment comes before it, "
                  "and it must come first"},
        ParseCase{"UndefinedEntityInAValue",
                  "<k>\n<source index=\"1\" name=\"a&nbsp;b\"/>\n</k>",
                  "not-xml", 2,
                  "cannot be read as XML: the entity &nbsp; on line 2 is not "
                  "defined: XML has &amp;, &lt;, &gt;, &quot; and &apos; "
                  "only; write the character itself, or its number (&#160; "
                  "for a no-break space)"},
        ParseCase{"UndefinedEntityInText",
                  "<k>\n<label>Malm&ouml;</label>\n</k>", "not-xml", 2,
                  "cannot be read as XML: the entity &ouml; on line 2 is not "
                  "defined: XML has &amp;, &lt;, &gt;, &quot; and &apos; "
                  "only; write the character itself, or its number (&#160; "
                  "for a no-break space)"},
        ParseCase{"SecondRootElement", "<k>\n</k>\n<m/>\n", "not-xml", 3,
                  "cannot be read as XML: a second root element <m> on line "
                  "3: a file has one root element, <k> (line 1 to line 2), "
                  "and everything belongs inside it"},
        ParseCase{"TextAfterTheRoot", "<k>\n</k>\nthe end\n", "not-xml", 3,
                  "cannot be read as XML: text after the root element on "
                  "line 3, \"the end\": nothing but comments may follow <k> "
                  "(line 1 to line 2)"},
        ParseCase{"TagNotClosed", "<k>\n<network id=\"1\"", "not-xml", 2,
                  "cannot be read as XML: the file ends inside the tag "
                  "\"<network id=\\\"1\\\"\" on line 2: end it with > or />"},
        ParseCase{"CommentNotClosed", "<k>\n<!-- old\n</k>\n", "not-xml", 2,
                  "cannot be read as XML: the comment opened on line 2 is "
                  "not closed: end it with -->"},
        ParseCase{"AttributeTwice", "<k>\n<network id=\"1\" id=\"2\"/>\n</k>",
                  "not-xml", 2,
                  "cannot be read as XML: the attribute id is written twice "
                  "in <network> on line 2; an element takes each attribute "
                  "once"},
        ParseCase{"Latin1BytesInUtf8",
                  std::string(kDecl) + "<k>\n<s name=\"G\xf6teborg\"/>\n</k>",
                  "not-xml", 3,
                  "cannot be read as XML: byte 0xF6 on line 3 is not UTF-8, "
                  "but the file declares encoding=\"UTF-8\" (for Latin-1 "
                  "text, declare encoding=\"ISO-8859-1\" or save the file as "
                  "UTF-8)"},
        ParseCase{"Utf16WithBomDeclaredUtf8",
                  Wide(std::string(kDecl) + "<k/>", 2, false, true),
                  "wrong-encoding", 0,
                  "the text is UTF-16, little-endian, with a byte order mark, "
                  "but its declaration says encoding=\"UTF-8\"; save the file "
                  "as UTF-8 or declare encoding=\"UTF-16\""},
        ParseCase{"Utf16WithoutDeclarationIsReadAsUtf16",
                  Wide("<k>\n</m>", 2, true, false), "not-xml", 2,
                  "cannot be read as XML: the end tag </m> on line 2 does "
                  "not match the start tag <k> on line 1: write </k> to end "
                  "it first"},
        ParseCase{"Utf16DeclaredSo",
                  Wide("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<k>"
                       "\n<a x=\"R&D\"/></k>",
                       2, false, true),
                  "not-xml", 3,
                  "cannot be read as XML: a bare \"&\" on line 3 in the value "
                  "of attribute \"x\" of <a>: write &amp; for it"},
        ParseCase{"Utf32WithBom",
                  Wide(std::string(kDecl) + "<k/>", 4, false, true),
                  "wrong-encoding", 0,
                  "the text is UTF-32, little-endian, with a byte order mark, "
                  "which the parser does not read, and its declaration says "
                  "encoding=\"UTF-8\"; save the file as UTF-8"},
        ParseCase{"Utf32BigEndianWithoutBom",
                  Wide("<?xml version=\"1.0\"?><k/>", 4, true, false),
                  "wrong-encoding", 0,
                  "the text is UTF-32, big-endian, without a byte order mark, "
                  "which the parser does not read, and it has no encoding "
                  "declaration, so it is read as UTF-8; save the file as "
                  "UTF-8"}));

// A file that cannot be read says why, in the same words on every system.
TEST(Diagnose, SaysWhyAFileCannotBeRead) {
  TempDir dir;
  // The directory carries an .xml name, so nothing but its type tells it from a file.
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("folder.xml")));
  const kxtool::XmlError::Diagnosis folder =
      kxtool::XmlError::Diagnose(dir.File("folder.xml"));
  EXPECT_STREQ("cannot-read", folder.code);
  EXPECT_EQ("cannot be read: it is a directory", folder.message);

  // gone.xml is never created, which gives the missing-file case.
  const kxtool::XmlError::Diagnosis missing =
      kxtool::XmlError::Diagnose(dir.File("gone.xml"));
  EXPECT_EQ("cannot be read: no such file", missing.message);

  dir.Write("empty.xml", "");
  // The same code as for zero bytes handed to OfBytes, this time through a file on disk.
  EXPECT_STREQ("empty-file",
               kxtool::XmlError::Diagnose(dir.File("empty.xml")).code);

#ifndef _WIN32
  dir.Write("locked.xml", "<k/>");
  // Mode 0 takes away all access, but a privileged user such as root can open the file regardless.
  // The probe below finds out which case holds, and the message is checked only when opening
  // really fails.
  ASSERT_TRUE(wxFileName(dir.File("locked.xml")).SetPermissions(0));
  wxFFile probe;
  {
    // wxFFile logs a failed open, which is an expected outcome here. The block limits the silence
    // to the probe and the diagnosis inside it.
    wxLogNull quiet;
    if (probe.Open(dir.File("locked.xml"), "rb")) {
      probe.Close();
    } else {
      EXPECT_EQ("cannot be read: permission denied",
                kxtool::XmlError::Diagnose(dir.File("locked.xml")).message);
    }
  }
#endif
#ifdef __linux__
  // A file that opens and then fails to read: address 0 of the process's
  // memory is never mapped.
  const kxtool::XmlError::Diagnosis io =
      kxtool::XmlError::Diagnose("/proc/self/mem");
  EXPECT_STREQ("cannot-read", io.code);
  // Position 0 means that the message starts with these words. The text inside the parentheses is
  // left out of the comparison, so the test does not depend on its wording.
  EXPECT_EQ(0, io.message.Find("cannot be read: an I/O error while reading "
                               "it ("))
      << io.message;
#endif
}

}  // namespace
