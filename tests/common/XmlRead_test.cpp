#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "TestFiles.h"
#include "common/NameCase.h"
#include "common/XmlRead.h"

using kxz::XmlRead;

namespace {

// Element names as a file may write them, against the names the loaders look
// for. Only 'A' to 'Z' fold, whatever the locale: a Turkish locale lowers
// 'I' to a dotless i, and some locales fold the Kelvin sign to 'k' or the
// long s to 's', or 'Ä' to 'ä' in Latin-1.
struct NameCaseRow {
  const wchar_t* written;
  const char* sought;
  bool equal;  // without regard to case
};

const NameCaseRow kNameCases[] = {
    {L"platform", "platform", true},
    {L"PLATFORM", "platform", true},
    {L"Platform", "platform", true},
    {L"platforms", "platform", false},
    {L"platfor", "platform", false},
    {L"", "platform", false},
    {L"", "", true},
    {L"SWITCH", "switch", true},
    {L"sWiTcH", "switch", true},
    {L"CONFIGURATION", "configuration", true},
    {L"MONITOR", "monitor", true},
    {L"WORKSTATIONS", "workstations", true},
    {L"MASTER_WORKSTATIONS", "master_workstations", true},
    {L"FAVOURITES", "favourites", true},
    {L"DCS_P", "dcs_p", true},
    {L"dcs-p", "dcs_p", false},
    {L"switch ", "switch", false},
    {L"swi\u0301tch", "switch", false},
    {L"SW\u0130TCH", "switch", false},  // capital I with dot
    {L"sw\u0131tch", "switch", false},  // dotless i
    {L"\u212Aey", "key", false},        // Kelvin sign
    {L"\u017Fwitch", "switch", false},  // long s
    {L"pl\u00C4tform", "pl\xe4tform", false},
    {L"pl\u00E4tform", "pl\xe4tform", true},
    // The neighbours of the letters in ASCII do not fold.
    {L"@[", "`{", false},
    {L"^_", "~\x7f", false},
};

class XmlReadNames : public ::testing::TestWithParam<const char*> {};

TEST_P(XmlReadNames, FoldOnlyAsciiLettersInEveryLocale) {
  ScopedLocale locale(LC_ALL, GetParam());
  ASSERT_TRUE(locale.Ok()) << "no locale " << GetParam() << ", none made";
  for (const NameCaseRow& row : kNameCases) {
    const wxString name(row.written);
    // The sought name's bytes as the characters U+0000 to U+00FF.
    const wxString sought(row.sought, wxConvISO8859_1);
    SCOPED_TRACE(name.utf8_str().data() + std::string(" / ") +
                 sought.utf8_str().data());
    wxXmlNode node(wxXML_ELEMENT_NODE, name);
    EXPECT_EQ(row.equal, XmlRead::NameIs(&node, row.sought));
    EXPECT_EQ(row.equal, NameCase::Equal(name, row.sought));
    EXPECT_EQ(row.equal, NameCase::Equal(name, sought));
    EXPECT_EQ(row.equal, NameCase::Equal(sought, name));
    EXPECT_EQ(row.equal, NameCase::Lower(name) == NameCase::Lower(sought));
    EXPECT_EQ(name == sought, XmlRead::NameIsExactly(&node, row.sought));
  }
  EXPECT_EQ(wxString(L"switch_\u0130\u00C4@[i"),
            NameCase::Lower(wxString(L"SWITCH_\u0130\u00C4@[I")));
}

INSTANTIATE_TEST_SUITE_P(Locales, XmlReadNames,
                         ::testing::Values("C", "C.UTF-8", "tr_TR.UTF-8",
                                           "de_DE.ISO-8859-1"));

TEST(XmlRead, NamesOfOtherNodesNeverMatch) {
  wxXmlNode text(wxXML_TEXT_NODE, "platform", "platform");
  EXPECT_FALSE(XmlRead::NameIs(&text, "platform"));
  EXPECT_FALSE(XmlRead::NameIsExactly(&text, "platform"));
}

TEST(XmlRead, AttributesMatchExactlyWithTheirDefault) {
  wxXmlNode node(wxXML_ELEMENT_NODE, "switch");
  node.AddAttribute("id", "A1");
  node.AddAttribute("slot_base", "");
  node.AddAttribute("Index", "7");

  EXPECT_EQ("A1", XmlRead::Attribute(&node, "id"));
  EXPECT_EQ("A1", XmlRead::Attribute(&node, "id", "x"));
  // Present but empty is the empty text, not the default.
  EXPECT_EQ("", XmlRead::Attribute(&node, "slot_base", "0"));
  EXPECT_EQ("", XmlRead::Attribute(&node, "slot_base", wxString("0")));
  // Names match exactly: "Index" is not "index", "i" is not "id".
  EXPECT_EQ("0", XmlRead::Attribute(&node, "index", "0"));
  EXPECT_EQ("0", XmlRead::Attribute(&node, "index", wxString("0")));
  EXPECT_EQ("", XmlRead::Attribute(&node, "index"));
  EXPECT_EQ("dflt", XmlRead::Attribute(&node, "i", "dflt"));
  EXPECT_EQ("dflt", XmlRead::Attribute(&node, "ids", "dflt"));

  wxString value = "untouched";
  EXPECT_FALSE(XmlRead::HasAttribute(&node, "index", &value));
  EXPECT_EQ("untouched", value);
  EXPECT_TRUE(XmlRead::HasAttribute(&node, "slot_base", &value));
  EXPECT_EQ("", value);
  EXPECT_TRUE(XmlRead::HasAttribute(&node, "Index", &value));
  EXPECT_EQ("7", value);
}

TEST(XmlRead, ContentIsTheFirstTextOrCdataChild) {
  wxXmlNode node(wxXML_ELEMENT_NODE, "networks");
  EXPECT_EQ("", XmlRead::Content(&node));
  node.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "inner"));
  node.AddChild(new wxXmlNode(wxXML_CDATA_SECTION_NODE, "", "1,2"));
  node.AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", "3"));
  EXPECT_EQ("1,2", XmlRead::Content(&node));
}

TEST(XmlRead, ContentAndAttributes) {
  wxXmlDocument doc;
  wxStringInputStream in("<r a=\"\" b=\"x\"><!--c--><![CDATA[1,2]]>tail</r>");
  ASSERT_TRUE(doc.Load(in));
  const wxXmlNode* r = doc.GetRoot();
  EXPECT_EQ(wxString("1,2"), kxz::XmlRead::Content(r));
  EXPECT_EQ(wxString(""), kxz::XmlRead::Attribute(r, "a", "def"));
  EXPECT_EQ(wxString("def"), kxz::XmlRead::Attribute(r, "A", "def"));
  EXPECT_EQ(wxString("x"), kxz::XmlRead::Attribute(r, "b"));
  EXPECT_TRUE(kxz::XmlRead::NameIs(r, "R"));
  EXPECT_FALSE(kxz::XmlRead::NameIsExactly(r, "R"));
  EXPECT_TRUE(kxz::XmlRead::NameIsExactly(r, "r"));
}

}  // namespace
