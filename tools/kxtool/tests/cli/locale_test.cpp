// kxtool under a Turkish locale, where the C library lowers 'I' to a
// dotless i: it must match element names as the loaders do, by ASCII case.
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "cli/Tool.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"

namespace {

// Every element name of the text in capitals.
std::string Capitals(const std::string& text) {
  // The end tag and the start tag of an element must change alike or the text stops being
  // well-formed; scanning ends at the first character that is no letter or underscore, so
  // attributes keep their case.
  std::string out = text;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '<') continue;
    size_t j = i + 1;
    // "<?xml" and "<!--" have no letter here, so the next loop stops at once and leaves them
    // alone.
    if (out[j] == '/') ++j;
    for (;
         j < out.size() && ((out[j] >= 'a' && out[j] <= 'z') ||
                            (out[j] >= 'A' && out[j] <= 'Z') || out[j] == '_');
         ++j) {
      if (out[j] >= 'a' && out[j] <= 'z')
        out[j] = static_cast<char>(out[j] - 32);
    }
  }
  return out;
}

std::string Replaced(std::string text, const std::string& from,
                     const std::string& to) {
  // Each search resumes behind the text just put in, so a "to" that contains "from" is not matched
  // again. "from" must not be empty, or the loop would never end.
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class TurkishLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"kxziziziro_001.xml", "kxziziziro_mcr_001.xml",
                           "kxziziziro_chains_001.xml"};
    for (const char* name : names) {
      const wxString path = SourcePath(wxString("examples/share/") + name);
      const std::string text = ReadFile(path);
      plain.Write(name, text);
      // The chains file compares its names exactly, but for "network".
      capitals.Write(name,
                     std::string(name).find("chains") != std::string::npos
                         ? Replaced(Replaced(text, "<network", "<NETWORK"),
                                    "</network", "</NETWORK")
                         : Capitals(text));
    }
  }
  void TearDown() override {
    TxChainConfiguration::Get()->Clear();
    GetClient()->Reset();
  }

  static std::string ReadFile(const wxString& path) {
    std::string text;
    FILE* f = fopen(path.utf8_str(), "rb");
    // A file that cannot be opened reads as empty text, with no failure reported at this point.
    if (!f) return text;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0)
      text.append(buffer, got);
    fclose(f);
    return text;
  }

  std::string Run(const char* command, const TempDir& dir, int status) {
    std::ostringstream out, err;
    EXPECT_EQ(status, kxtool::Tool(out, err).Run({command, dir.Path()}))
        << err.str();
    // The two sets lie in different directories; with the path masked, their outputs can be
    // compared as whole strings.
    return Replaced(out.str(), std::string(dir.Path().utf8_str()), "DIR");
  }

  TempDir plain;
  TempDir capitals;
};

TEST_F(TurkishLocale, CapitalNamesLoadAndCheckAsWritten) {
  // The tool runs inside this process, so the locale set here applies to its own calls of the C
  // library.
  ScopedLocale locale(LC_ALL, "tr_TR.UTF-8");
  ASSERT_TRUE(locale.Ok()) << "no Turkish locale, none made";
  EXPECT_EQ(Run("show", plain, 0), Run("show", capitals, 0));
  EXPECT_NE(std::string::npos,
            Run("check", capitals, 0).find("checked: no findings"));
}

// A slip that only ASCII folding keeps at one letter from the name meant.
TEST_F(TurkishLocale, HintsFoldAsciiOnly) {
  ScopedLocale locale(LC_ALL, "tr_TR.UTF-8");
  ASSERT_TRUE(locale.Ok()) << "no Turkish locale, none made";
  // In ASCII, INPUTS lowers to "inputs", one letter more than "input"; a dotless i would make a
  // second difference.
  const std::string chains =
      Replaced(ReadFile(capitals.File("kxziziziro_chains_001.xml")),
               "<input>1</input>", "<INPUTS>1</INPUTS>");
  // This overwrites only this test's copy, as gtest builds a new fixture for each test.
  capitals.Write("kxziziziro_chains_001.xml", chains);
  EXPECT_NE(std::string::npos,
            Run("check", capitals, 1).find("(did you mean <input>?)"));
}

}  // namespace
