#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <wx/xml/xml.h>

#include "TestFiles.h"
#include "common/XmlRead.h"

using kxz::XmlRead;

namespace {

// Element names as a file may write them, against the names a loader looks
// for. XmlRead compares in place; the reference is wx's own comparison of the
// node name with a wxString made from the sought name.
const wchar_t* const kWritten[] = {
    L"platform",      L"PLATFORM", L"Platform",     L"platforms",
    L"platfor",       L"",         L"switch",       L"SWITCH",
    L"sWiTcH",        L"switch ",  L"swi\u0301tch",
    L"\u212Aey",     // Kelvin sign, which some locales lower to 'k'
    L"\u017Fwitch",  // long s, which some locales raise to 'S'
    L"pl\u00E4tform", L"dcs_p",    L"DCS_P",        L"dcs-p",
};
const char* const kSought[] = {"platform", "switch", "key", "dcs_p", ""};

class XmlReadNames : public ::testing::TestWithParam<const char*> {};

TEST_P(XmlReadNames, CompareAsWxDoes) {
  ScopedLocale locale(LC_CTYPE, GetParam());
  if (!locale.Ok()) GTEST_SKIP() << "no locale " << GetParam();
  for (const wchar_t* written : kWritten) {
    const wxString name(written);
    wxXmlNode node(wxXML_ELEMENT_NODE, name);
    for (const char* sought : kSought) {
      SCOPED_TRACE(name.utf8_str().data() + std::string(" / ") + sought);
      EXPECT_EQ(name.CmpNoCase(wxString(sought)) == 0,
                XmlRead::NameIs(&node, sought));
      EXPECT_EQ(name == wxString(sought),
                XmlRead::NameIsExactly(&node, sought));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, XmlReadNames,
                         ::testing::Values("C", "C.UTF-8", "tr_TR.UTF-8"));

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

}  // namespace
