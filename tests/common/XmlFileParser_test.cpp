/*
 * Checks the parser that loads an XML file into a wxXmlDocument but refuses nesting beyond a fixed
 * depth. A table of texts, written to a temporary directory, covers each status with the line and
 * element reported. The last test compares the result with that of wxWidgets' own loader on
 * generated and example files, so the depth check must not alter what is read.
 */
#include <gtest/gtest.h>

#include <string>

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "TestFiles.h"
#include "common/XmlFileParser.h"
#include "generator/ConfigGenerator.h"

namespace {

// Depth counts the elements inside each other, so Nested(3) is three opening tags and then three
// closing ones.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

struct ParseCase {
  const char* label;
  std::string text;
  XmlFileParser::Status status;
  int line;
  const char* element;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.label; }

// Taken from the parser, so the cases move with its bound.
const int kMax = XmlFileParser::kMaxDepth;

const ParseCase kParseCases[] = {
    {"shallow", "<?xml version=\"1.0\"?>\n<k><n id=\"1\"/></k>",
     XmlFileParser::PARSED, 0, ""},
    {"at the bound", Nested(kMax), XmlFileParser::PARSED, 0, ""},
    {"one deeper", "<r>\n" + Nested(kMax), XmlFileParser::TOO_DEEP, 2, "a"},
    {"cut off one deeper", "\n\n" + Nested(kMax + 1).substr(0, 3 * (kMax + 1)),
     XmlFileParser::TOO_DEEP, 3, "a"},
    {"not well-formed", "<k><n></k>", XmlFileParser::NOT_XML, 0, ""},
    {"empty", "", XmlFileParser::NOT_XML, 0, ""},
    // UTF-16 without a mark, its first character a line break: as the parser
    // reads it, two bytes a character, and as shallow as it looks.
    {"unmarked UTF-16, many siblings",
     Utf16("\n<k>" + Repeated("<n/><n x='1'></n>", kMax) + "</k>", false,
           false),
     XmlFileParser::PARSED, 0, ""},
    {"Latin-1 declared",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><k n=\"\xE4\"/>",
     XmlFileParser::PARSED, 0, ""},
};

class XmlFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(XmlFileParse, SaysWhatHappened) {
  const ParseCase& c = GetParam();
  TempDir dir;
  dir.Write("f.xml", c.text);
  // Keeps wxWidgets from logging the errors that the failing cases cause on purpose.
  wxLogNull quiet;
  wxXmlDocument document;
  // Gives the document an old root, which it owns, so that a parse that left it in place would be
  // noticed.
  document.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "earlier"));
  const XmlFileParser::Result result =
      XmlFileParser::Parse(dir.File("f.xml"), &document);
  EXPECT_EQ(c.status, result.status);
  EXPECT_EQ(c.line, result.line);
  EXPECT_EQ(c.element, result.element);
  // The document holds the file, or nothing: never what it held before.
  if (c.status == XmlFileParser::PARSED) {
    ASSERT_NE(nullptr, document.GetRoot());
    EXPECT_NE("earlier", document.GetRoot()->GetName());
  } else {
    EXPECT_EQ(nullptr, document.GetRoot());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, XmlFileParse, ::testing::ValuesIn(kParseCases));

TEST(XmlFileParser, MissingFileIsNotXml) {
  TempDir dir;
  wxLogNull quiet;
  wxXmlDocument document;
  EXPECT_EQ(XmlFileParser::NOT_XML,
            XmlFileParser::Parse(dir.File("none.xml"), &document).status);
  // A directory in place of a file is reported like a missing file.
  EXPECT_EQ(XmlFileParser::NOT_XML,
            XmlFileParser::Parse(dir.Path(), &document).status);
}

// Turns the tree into text for comparison. Line numbers are not part of that text, so they need
// their own check.
wxString Saved(const wxXmlDocument& document) {
  wxStringOutputStream out;
  document.Save(out);
  return out.GetString();
}

// Files of many reads, the set of a generated scale 10 among them, read as
// wx reads them itself: the same tree, line numbers included.
TEST(XmlFileParser, ReadsWhatWxReads) {
  TempDir dir;
  const kxz::ConfigGenerator generator(10);
  ASSERT_TRUE(generator.Write(std::string(dir.Path().utf8_str()), 10));
  const wxString paths[] = {
      dir.File(kxz::ConfigGenerator::SwitchingName(10)),
      dir.File(kxz::ConfigGenerator::McrName(10)),
      dir.File(kxz::ConfigGenerator::ChainsName(10)),
      SourcePath("examples/share/kxziziziro_001.xml"),
      SourcePath("examples/bad/kxziziziro_001.xml"),
  };
  for (const wxString& path : paths) {
    SCOPED_TRACE(path.utf8_str().data());
    wxXmlDocument own, wx;
    // The file under examples/bad must parse as well.
    ASSERT_EQ(XmlFileParser::PARSED, XmlFileParser::Parse(path, &own).status);
    ASSERT_TRUE(wx.Load(path, "UTF-8"));
    EXPECT_EQ(Saved(wx), Saved(own));
    const wxXmlNode* a = own.GetRoot()->GetChildren();
    const wxXmlNode* b = wx.GetRoot()->GetChildren();
    // Compares only the direct children of the root and ends with the shorter list. A difference
    // in their number shows in the saved texts above.
    for (; a && b; a = a->GetNext(), b = b->GetNext()) {
      EXPECT_EQ(b->GetLineNumber(), a->GetLineNumber());
    }
  }
}

}  // namespace
