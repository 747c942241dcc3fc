/*
 * Checks how numbers and quoted text are written for people, and how JsonWriter lays out, indents
 * and escapes nested values.
 */
#include <gtest/gtest.h>

#include <set>

#include "files/Numbers.h"
#include "output/JsonWriter.h"

using kxtool::Numbers;

namespace {

TEST(Numbers, QuoteShowsWhiteSpace) {
  EXPECT_EQ(wxString("\"4\\n  \\t\""), Numbers::Quote("4\n  \t"));
  EXPECT_EQ(wxString("\"a\\\"b\""), Numbers::Quote("a\"b"));
}

// In {4, 6, 7, 8, 9, 11, 12} the four from 6 to 9 join as "6-9", while 11 and 12 stay apart as a
// run of two.
TEST(Numbers, RangesJoinRunsOfThreeOrMore) {
  const struct {
    std::set<unsigned long> numbers;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{7}, "7"},
      {{1, 2}, "1, 2"},
      {{1, 2, 3, 5}, "1-3, 5"},
      {{4, 6, 7, 8, 9, 11, 12}, "4, 6-9, 11, 12"},
      {{4294967294ul, 4294967295ul}, "4294967294, 4294967295"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, kxtool::Numbers::Ranges(c.numbers));
  }
}

TEST(JsonWriter, NestsAndEscapes) {
  kxtool::JsonWriter json;
  json.BeginObject();
  json.Key("text").Value(wxString::FromUTF8("a\"b\\c\n\x01\xc3\xa5"));
  // The suffixes ul and L choose the unsigned and signed overloads of Value.
  json.Key("list").BeginArray().Value(1ul).Value(-2L).Value(true).Null();
  json.EndArray();
  json.Key("empty").BeginObject().EndObject();
  json.EndObject();
  EXPECT_EQ(
      "{\n"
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
