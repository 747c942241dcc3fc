/*
 * Checks how numbers are read from text, how text is quoted for messages, and how the JSON writer
 * lays out its output. A parameterised test sends each text through both the strict and the
 * lenient reader, so the table shows where the two differ.
 */
#include <gtest/gtest.h>

#include "JsonWriter.h"
#include "Numbers.h"

using kxtool::Numbers;

namespace {

struct NumberCase {
  const char* text;
  bool strict_ok;
  // Holds a filler 0 in rows where the strict reader refuses the text, and is not compared there.
  unsigned long strict;   // when strict_ok
  unsigned long lenient;
  // What the lenient reader leaves unread. It reports no failure: "abc" gives 0 with the whole
  // text left over, and "12ab" gives 12 with "ab".
  const char* rest;
};

class NumberReading : public ::testing::TestWithParam<NumberCase> {};

// The rules of the file formats, as the library states them.
TEST_P(NumberReading, FollowsTheFormats) {
  const NumberCase& c = GetParam();
  unsigned long value = 12345;
  EXPECT_EQ(c.strict_ok, Numbers::ReadStrict(c.text, &value)) << c.text;
  if (c.strict_ok) {
    EXPECT_EQ(c.strict, value) << c.text;
  }
  wxString rest;
  EXPECT_EQ(c.lenient, Numbers::ReadLenient(c.text, &rest)) << c.text;
  EXPECT_EQ(wxString(c.rest), rest) << c.text;
}

// Leading space and a sign are accepted, but the strict reader refuses anything after the digits.
// "-1" wraps to 4294967295, and "0x7" is read as decimal, stopping at the x. For 4294967296 the
// lenient reader gives the maximum with nothing left over, so only the strict one tells it from
// 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReading,
    ::testing::Values(NumberCase{"7", true, 7, 7, ""},
                      NumberCase{" 7", true, 7, 7, ""},
                      NumberCase{"+12", true, 12, 12, ""},
                      NumberCase{"-1", true, 4294967295ul, 4294967295ul, ""},
                      NumberCase{"7 ", false, 0, 7, " "},
                      NumberCase{"12ab", false, 0, 12, "ab"},
                      NumberCase{"0x7", false, 0, 0, "x7"},
                      NumberCase{"", false, 0, 0, ""},
                      NumberCase{"abc", false, 0, 0, "abc"},
                      NumberCase{"4294967295", true, 4294967295ul,
                                 4294967295ul, ""},
                      NumberCase{"4294967296", false, 0, 4294967295ul, ""}));

TEST(Numbers, QuoteShowsWhiteSpace) {
  EXPECT_EQ(wxString("\"4\\n  \\t\""), Numbers::Quote("4\n  \t"));
  EXPECT_EQ(wxString("\"a\\\"b\""), Numbers::Quote("a\"b"));
  EXPECT_TRUE(Numbers::IsBlank(" \n\t"));
  EXPECT_FALSE(Numbers::IsBlank(" 1"));
}

TEST(JsonWriter, NestsAndEscapes) {
  kxtool::JsonWriter json;
  json.BeginObject();
  json.Key("text").Value(wxString::FromUTF8("a\"b\\c\n\x01\xc3\xa5"));
  json.Key("list").BeginArray().Value(1ul).Value(-2L).Value(true).Null();
  json.EndArray();
  // An empty object stays on one line as {}, unlike the filled ones, which put each entry on its
  // own line.
  json.Key("empty").BeginObject().EndObject();
  json.EndObject();
  EXPECT_EQ("{\n"
            "  \"text\": \"a\\\"b\\\\c\\n\\u0001\xc3\xa5\",\n"
            "  \"list\": [\n"
            "    1,\n"
            "    -2,\n"
            "    true,\n"
            "    null\n"
            "  ],\n"
            "  \"empty\": {}\n"
            "}\n",
            json.Text());
}

}  // namespace
