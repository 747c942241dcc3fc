#include <gtest/gtest.h>

#include <string>

#include "files/XmlScan.h"

using kxtool::XmlScan;

namespace {

const char kText[] =
    "<?xml version=\"1.0\"?>\n"
    "<!-- <not> an element -->\n"
    "<root a=\"1\" b='two'>\n"
    "  <child id=\"x\"/>\n"
    "  <list>1,2<![CDATA[<no>]]></list>\n"
    "</root>\n";

TEST(XmlScanTest, ElementsAttributesAndContent) {
  const XmlScan scan(kText);
  const std::string text = kText;
  ASSERT_EQ(3u, scan.Elements().size());
  const XmlScan::Element& root = scan.Elements()[0];
  EXPECT_EQ("root", root.name);
  EXPECT_EQ(-1, root.parent);
  EXPECT_EQ(text.find("<root"), root.begin);
  EXPECT_EQ(text.size() - 1, root.end);  // past "</root>"
  ASSERT_EQ(2u, root.attributes.size());
  EXPECT_EQ("two", scan.Value(root.attributes[1]));
  const XmlScan::Element& child = scan.Elements()[1];
  EXPECT_EQ(0, child.parent);
  EXPECT_EQ(child.start_end, child.end);  // "<child .../>"
  EXPECT_EQ("x", scan.Value(*child.Find("id")));
  size_t begin = 0;
  size_t end = 0;
  EXPECT_EQ("1,2", scan.Content(scan.Elements()[2], &begin, &end));
  EXPECT_EQ(text.find("1,2"), begin);
  // The cursor in a start tag, and in content.
  EXPECT_EQ(1, scan.TagAt(text.find("id=")));
  EXPECT_EQ(-1, scan.TagAt(text.find("an element")));
  EXPECT_EQ(2, scan.ElementAt(text.find("1,2")));
  EXPECT_EQ(0, scan.ElementAt(text.find("  <child")));
}

// Every prefix of the text, as it is typed: a reading that holds together
// (parents before children, extents inside the text, values inside tags).
TEST(XmlScanTest, EveryPrefixReadsWithoutFault) {
  const std::string text = kText;
  for (size_t length = 0; length <= text.size(); ++length) {
    const XmlScan scan(text.substr(0, length));
    for (size_t k = 0; k < scan.Elements().size(); ++k) {
      const XmlScan::Element& e = scan.Elements()[k];
      EXPECT_LT(e.parent, static_cast<int>(k)) << length;
      EXPECT_LE(e.begin, e.start_end) << length;
      EXPECT_LE(e.start_end, e.end) << length;
      EXPECT_LE(e.content_begin, e.content_end) << length;
      EXPECT_LE(e.end, length) << length;
      for (const XmlScan::Attribute& a : e.attributes) {
        EXPECT_LE(a.value_begin, a.value_end) << length;
        EXPECT_LE(a.value_end, e.start_end) << length;
      }
    }
  }
}

TEST(XmlScanTest, HalfTypedTagsAndStrayEndTags) {
  // A value whose quote is still open ends at the next tag; an end tag
  // that closes an outer element closes what is open inside it.
  const std::string text = "<a><b x=\"1 <c y=\"2\"/></z></a><d";
  const XmlScan scan(text);
  ASSERT_EQ(4u, scan.Elements().size());
  EXPECT_EQ("1 ", scan.Value(scan.Elements()[1].attributes[0]));
  EXPECT_EQ(1, scan.Elements()[2].parent);
  EXPECT_EQ(text.find("<d"), scan.Elements()[0].end);
  EXPECT_EQ(scan.Elements()[0].end, scan.Elements()[1].end);
  EXPECT_EQ("d", scan.Elements()[3].name);
  EXPECT_EQ(text.size(), scan.Elements()[3].end);
  EXPECT_FALSE(scan.Elements()[3].start_closed);
}

}  // namespace
