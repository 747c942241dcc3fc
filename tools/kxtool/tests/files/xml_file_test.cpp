/*
 * Pins down how XML elements and attributes are matched by name and how an element is found from
 * its line number. Name matching runs on single nodes and on a one-element document, without any
 * file. The lookup by line runs on an XmlFile that Fill sets up in one of two ways, chosen by the
 * bool test parameter, so both ways must give the same answers from the same table.
 */
#include <gtest/gtest.h>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "TestFiles.h"
#include "files/FormatTable.h"
#include "files/XmlFile.h"

using kxtool::FormatTable;
using kxtool::XmlFile;

namespace {

// The misses cover a name one letter longer, one letter shorter and of equal length with two
// letters swapped, so neither a prefix match nor a comparison of lengths would pass.
TEST(FormatTable, NamesIgnoreCaseExceptInTheChainsFile) {
  const struct {
    kxtool::FileKind kind;
    const char* written;
    const char* path;
    bool same;
  } cases[] = {
      {kxtool::SWITCHING, "network", "networks/network", true},
      {kxtool::SWITCHING, "NetWork", "networks/network", true},
      {kxtool::MCR, "PAGE", "pages/page", true},
      {kxtool::SWITCHING, "networks", "networks/network", false},
      {kxtool::SWITCHING, "networ", "networks/network", false},
      {kxtool::SWITCHING, "netwrok", "networks/network", false},
      {kxtool::SWITCHING, "", "networks/network", false},
      {kxtool::SWITCHING, "n\xc3\xa9twork", "networks/network", false},
      {kxtool::CHAINS, "platform", "txrouter/network/platform", true},
      {kxtool::CHAINS, "Platform", "txrouter/network/platform", false},
      {kxtool::CHAINS, "platforms", "txrouter/network/platform", false},
      // The one name of the chains file read without regard to case.
      {kxtool::CHAINS, "NETWORK", "txrouter/network", true},
      // A path the format lacks names no element.
      {kxtool::SWITCHING, "network", "networks/netwrok", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    // FromUTF8 turns the two bytes c3 a9 into one character, so that name has seven characters
    // like "network" and differs in a single one.
    const wxXmlNode node(wxXML_ELEMENT_NODE, wxString::FromUTF8(c.written));
    EXPECT_EQ(c.same, FormatTable::Is(&node, c.kind, c.path));
  }
}

TEST(XmlFile, AttributeMatchesTheNameExactly) {
  wxXmlDocument document;
  wxStringInputStream in("<e id='1' ID='2' idx='3' i='4' empty=''/>");
  ASSERT_TRUE(document.Load(in));
  const struct {
    const char* name;
    bool found;
    const char* value;
  } cases[] = {
      {"id", true, "1"},      {"ID", true, "2"},   {"idx", true, "3"},
      {"i", true, "4"},       {"empty", true, ""}, {"Id", false, ""},
      {"missing", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Preset so that a miss can be seen to leave the value alone: "Id" keeps "unchanged", while
    // "empty" is found and overwrites it with "".
    wxString value = "unchanged";
    EXPECT_EQ(c.found, XmlFile::Attribute(document.GetRoot(), c.name, &value));
    EXPECT_EQ(wxString(c.found ? c.value : "unchanged"), value);
  }
}

// A file read by kxtool itself and the same file taken from a load find the
// same elements by line.
class XmlFileFind : public ::testing::TestWithParam<bool> {
 protected:
  void Fill(XmlFile* file) {
    dir_.Write("f.xml",
               "<k>\n"
               "<a id='1'/><b/><a id='2'/>\n"
               "<c>\n"
               "  <a id='3'><a id='4'/></a>\n"
               "</c>\n"
               "<a id='5'/>\n"
               "</k>\n");
    if (!GetParam()) {
      ASSERT_TRUE(file->Load(dir_.File("f.xml")));
      return;
    }
    wxXmlDocument parsed;
    ASSERT_TRUE(parsed.Load(dir_.File("f.xml")));
    ASSERT_TRUE(file->Adopt(&parsed));
    // The tree has changed hands. A wxXmlDocument deletes its root, so only one of the two may
    // still hold it.
    EXPECT_EQ(nullptr, parsed.GetRoot());
  }

  TempDir dir_;
};

TEST_P(XmlFileFind, GivesTheElementOfTheLine) {
  XmlFile file;
  Fill(&file);
  // A failed ASSERT in Fill leaves only Fill, not the test, so the root is checked again before
  // the lookups.
  ASSERT_NE(nullptr, file.Root());
  const struct {
    int line;
    const char* name;
    const char* attribute;
    const char* value;
    const char* id;  // of the element found; null for none
  } cases[] = {
      {2, "a", "id", "2", "2"},
      {2, "a", "id", "9", "1"},  // no value matches: the first of the name
      {2, "a", "", "", "1"},
      {2, "b", "", "", ""},
      {4, "a", "id", "4", "4"},  // nested, on the line of its parent
      {4, "a", "", "", "3"},
      {6, "a", "id", "5", "5"},
      {1, "k", "", "", ""},
      {3, "a", "", "", nullptr},  // the line holds another element only
      {8, "a", "", "", nullptr},  // past the last element
      {0, "a", "", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << " " << c.name << " " << c.value);
    const wxXmlNode* node = file.Find(c.line, c.name, c.attribute, c.value);
    // Null and "" differ here: b and k are found but have no id, which GetAttribute reports as "".
    if (!c.id) {
      EXPECT_EQ(nullptr, node);
      continue;
    }
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(wxString(c.name), node->GetName());
    EXPECT_EQ(c.line, node->GetLineNumber());
    EXPECT_EQ(wxString(c.id), node->GetAttribute("id", ""));
  }
}

// Bool() runs false and then true, which the lambda names Loaded and Adopted.
INSTANTIATE_TEST_SUITE_P(ReadOrTaken, XmlFileFind, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Adopted" : "Loaded";
                         });

}  // namespace
