/*
 * Checks the two ways of reading an unsigned 32-bit number from text. The strict reading takes the
 * whole text or fails; the lenient one takes the digits it finds at the start, tells what it
 * passed over and stops at the largest value on overflow. Further tests fix what counts as a minus
 * sign, a digit and white space for both.
 */
#include <gtest/gtest.h>

#include "common/NumberText.h"

namespace {

struct NumberCase {
  const char* text;
  bool strict_ok;
  unsigned long strict;  // when strict_ok
  unsigned long lenient;
  const char* rest;  // what the lenient reading passes over
};

// A minus wraps around at 32 bits: "-1" is 4294967296 - 1, and "-4294967295" is 1. The range is
// checked on the digits, so "-4294967296" overflows instead of becoming 0.
const NumberCase kNumbers[] = {
    {"7", true, 7, 7, ""},
    {" 7", true, 7, 7, ""},
    {"\t\n 7", true, 7, 7, ""},
    {"+7", true, 7, 7, ""},
    {"0", true, 0, 0, ""},
    {"007", true, 7, 7, ""},
    {"-1", true, 4294967295ul, 4294967295ul, ""},
    {"-4294967295", true, 1, 1, ""},
    {"4294967295", true, 4294967295ul, 4294967295ul, ""},
    {"", false, 0, 0, ""},
    {" ", false, 0, 0, " "},
    {"-", false, 0, 0, "-"},
    {"+", false, 0, 0, "+"},
    {"7 ", false, 0, 7, " "},
    {"7a", false, 0, 7, "a"},
    {"12ab", false, 0, 12, "ab"},
    {"0x7", false, 0, 0, "x7"},
    {"abc", false, 0, 0, "abc"},
    {"- 7", false, 0, 0, "- 7"},
    {"+-7", false, 0, 0, "+-7"},
    {"4294967296", false, 0, 4294967295ul, ""},
    {"-4294967296", false, 0, 4294967295ul, ""},
    {"99999999999999999999999", false, 0, 4294967295ul, ""},
    {"4294967296x", false, 0, 4294967295ul, "x"},
    {"1.5", false, 0, 1, ".5"},
};

TEST(NumberText, StrictAndLenientReadAs32Bit) {
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(c.text);
    // A value that no case yields, to show that a failed strict reading leaves the variable as it
    // was.
    unsigned long value = 12345;
    EXPECT_EQ(c.strict_ok, NumberText::ReadStrict(c.text, &value));
    EXPECT_EQ(c.strict_ok ? c.strict : 12345ul, value);
    EXPECT_EQ(c.lenient, NumberText::ReadLenient(c.text));
    wxString rest;
    bool overflow = false;
    EXPECT_EQ(c.lenient, NumberText::ReadLenient(c.text, &rest, &overflow));
    EXPECT_EQ(wxString(c.rest), rest);
    // In this table only the numbers that do not fit read as 4294967295
    // without qualifying as strict.
    EXPECT_EQ(c.lenient == 4294967295ul && !c.strict_ok, overflow);
  }
}

// The minus counts only directly before a digit, with nothing but white space in front of it: "
// -4x" has one, "- 4" and "4-5" do not.
TEST(NumberText, TellsAMinusBeforeTheDigits) {
  const struct {
    const char* text;
    bool minus;
  } cases[] = {{"-4", true},   {" -4x", true}, {"-0", true},
               {"4", false},   {"+4", false},  {"-", false},
               {"- 4", false}, {"x-4", false}, {"4-5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.minus, NumberText::HasMinus(c.text));
  }
}

TEST(NumberText, NonAsciiDigitsAreNotDigits) {
  unsigned long value = 0;
  EXPECT_FALSE(NumberText::ReadStrict(wxString::FromUTF8("\xd9\xa3"), &value));
  EXPECT_EQ(0ul, NumberText::ReadLenient(wxString::FromUTF8("\xd9\xa3")));
}

// The loaders, kxtool and the MCR favourites all ask NumberText what white
// space is; the readings must skip exactly what IsSpace and IsBlank accept.
TEST(NumberText, WhiteSpaceIsWhatTheReadingsSkip) {
  const wxString kSpaces = " \t\n\v\f\r";
  // Goes far enough to cover the no-break space U+00A0 and the wide spaces up to U+3000, none of
  // which may count as white space.
  for (wxUniChar::value_type code = 1; code < 0x3100; ++code) {
    const wxUniChar c(code);
    SCOPED_TRACE(code);
    const bool space = kSpaces.Find(c) != wxNOT_FOUND;
    EXPECT_EQ(space, NumberText::IsSpace(c));
    EXPECT_EQ(space, NumberText::IsBlank(wxString(c, 2)));
    const bool starts_number =
        (code >= '0' && code <= '9') || code == '+' || code == '-';
    unsigned long value = 0;
    // Before a "7" a digit or a sign also gives a valid number, so these are allowed besides white
    // space. Any other character must make the strict reading fail.
    EXPECT_EQ(space || starts_number,
              NumberText::ReadStrict(wxString(c) + "7", &value));
  }
  EXPECT_TRUE(NumberText::IsBlank(""));
  EXPECT_FALSE(NumberText::IsBlank(" 1 "));
}

}  // namespace
