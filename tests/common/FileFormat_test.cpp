#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FullFile.h"
#include "LibraryState.h"
#include "LoadRecorder.h"
#include "TestFiles.h"
#include "common/FileFormat.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"

namespace {

typedef FileFormat::Element Element;

const FileFormat::File kFiles[] = {FileFormat::SWITCHING, FileFormat::MCR,
                                   FileFormat::CHAINS};

class FileFormatTest : public ::testing::TestWithParam<FileFormat::File> {
 protected:
  // The reports of a load of text as the file. The MCR file names
  // networks and sources of the switching file, so the full switching file
  // is loaded before it.
  static std::vector<LoadObserver::Skip> Load(FileFormat::File file,
                                              const std::string& text) {
    // A test may call this several times, twice for each element in one of them, so the reset
    // belongs here and not only around the test.
    LibraryState::Reset();  // the chains load adds to what is held
    ConfigDirs dirs;
    if (file == FileFormat::MCR) {
      dirs.local.Write("kxziziziro_001.xml",
                       FullFile(FileFormat::SWITCHING, nullptr, false).Text());
      EXPECT_TRUE(Configuration::Get()->LoadConfiguration(1));
    }
    // Made after the switching file is loaded for the MCR case, so that only the reports of the
    // load under test are returned.
    LoadRecorder recorder;
    // Stays false if a file has no case below, which the check after the switch then reports.
    bool loaded = false;
    switch (file) {
      case FileFormat::SWITCHING:
        dirs.local.Write("kxziziziro_001.xml", text);
        loaded = Configuration::Get()->LoadConfiguration(1);
        break;
      case FileFormat::MCR:
        dirs.local.Write("kxziziziro_mcr_001.xml", text);
        loaded = McrConfiguration::Get()->LoadConfiguration(1);
        break;
      case FileFormat::CHAINS:
        dirs.local.Write("kxziziziro_chains_001.xml", text);
        loaded = TxChainConfiguration::Get()->LoadConfiguration(1);
        break;
    }
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is recorded
    // and the skips gathered so far are still returned.
    EXPECT_TRUE(loaded) << text;
    return recorder.skips;
  }

  // One line for each skip, so no skips give the empty string that a clean load is compared with.
  static std::string Describe(const std::vector<LoadObserver::Skip>& skips) {
    std::string text;
    for (const LoadObserver::Skip& skip : skips) {
      text += LoadRecorder::Line(skip) + "\n";
    }
    return text;
  }

  LibraryState state_;
};

TEST_P(FileFormatTest, EveryElementAndAttributeOfTheTableLoadsUnreported) {
  const FullFile full(GetParam());
  EXPECT_EQ("", Describe(Load(GetParam(), full.Text()))) << full.Text();
}

// For each element, an attribute the table lacks, and then a child element
// it lacks, is reported at that element and is all that is reported.
TEST_P(FileFormatTest, WhatTheTableLacksIsReportedAtEachElement) {
  const FileFormat::File file = GetParam();
  for (const Element* element : FileFormat::Elements(file)) {
    // Names the file, element and path in each failure message, since one test body runs through
    // all elements of the table.
    const std::string where = std::string(FileFormat::Name(file)) + " <" +
                              element->name + "> at \"" +
                              FileFormat::Path(*element).ToStdString() + "\"";
    // With false only the extra attribute is planted on the element. With true, further down, the
    // attribute stays and an unknown child is added to it.
    const FullFile attribute(file, element, false);
    std::vector<LoadObserver::Skip> skips = Load(file, attribute.Text());
    // An assertion, because the lines below index the vector. A count other than one also means
    // that the load reported something besides the planted attribute.
    ASSERT_EQ(1u, skips.size()) << where << "\n" << Describe(skips);
    EXPECT_EQ(LoadObserver::UNKNOWN_ATTRIBUTE, skips[0].reason) << where;
    EXPECT_EQ(attribute.ExtraLine(), skips[0].line) << where;
    EXPECT_EQ(wxString(element->name), skips[0].element) << where;
    EXPECT_EQ("extra", skips[0].attribute) << where;

    const FullFile child(file, element, true);
    skips = Load(file, child.Text());
    // Two reports, as this text carries the attribute as well as the child. The attribute is
    // reported first, so the child is at index 1.
    ASSERT_EQ(2u, skips.size()) << where << "\n" << Describe(skips);
    EXPECT_EQ(LoadObserver::UNKNOWN_ELEMENT, skips[1].reason) << where;
    EXPECT_EQ(child.ChildLine(), skips[1].line) << where;
    // For an unknown element the report names the child itself, where the attribute's report names
    // the element that carries it.
    EXPECT_EQ("extra_child", skips[1].element) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileFormatTest, ::testing::ValuesIn(kFiles),
    [](const ::testing::TestParamInfo<FileFormat::File>& info) {
      // The result becomes part of the test's name, so it must differ between files and hold only
      // letters, digits and underscores.
      return std::string(FileFormat::Name(info.param));
    });

// kxtool and the schema reach elements by path, so each path must name one.
TEST(FileFormat, EachElementIsFoundByItsPath) {
  for (FileFormat::File file : kFiles) {
    for (const Element* element : FileFormat::Elements(file)) {
      // Compares pointers: Find must return the table's own entry. If two elements shared a path,
      // Find could return only one of them and the check would fail for the other.
      EXPECT_EQ(element, FileFormat::Find(file, FileFormat::Path(*element)))
          << FileFormat::Name(file) << " " << FileFormat::Path(*element);
    }
    EXPECT_EQ(nullptr, FileFormat::Find(file, "no/such/element"));
  }
  // Paths that end or start like a real one name nothing.
  for (const char* near :
       {"platform/switch", "network/platform/switch", "/networks/network",
        "networks/network/", "networks//network", "xnetworks/network",
        "networks/network/platform/switchx", "NETWORKS"}) {
    // Paths are compared whole and by case. "NETWORKS" finds nothing here, although an element
    // written "NetWorks" in a file does match the entry "networks".
    EXPECT_EQ(nullptr, FileFormat::Find(FileFormat::SWITCHING, near)) << near;
  }
  EXPECT_EQ("networks/network/platform/switch",
            FileFormat::Path(*FileFormat::Find(
                FileFormat::SWITCHING, "networks/network/platform/switch")));
}

// Whether case counts is a property of each element, not of the file: in the chains file
// "TXROUTER" does not match "txrouter", yet "Network" matches its child "network". The written
// text is a single element name, never a path. The empty path finds an entry that takes any name.
TEST(FileFormat, NamesMatchByTheElementsRule) {
  struct Case {
    FileFormat::File file;
    const char* path;
    const char* written;
    bool matches;
  } const cases[] = {
      {FileFormat::SWITCHING, "", "anything", true},
      {FileFormat::SWITCHING, "networks", "networks", true},
      {FileFormat::SWITCHING, "networks", "NetWorks", true},
      {FileFormat::SWITCHING, "networks", "network", false},
      {FileFormat::MCR, "pages/page", "PAGE", true},
      {FileFormat::CHAINS, "txrouter", "txrouter", true},
      {FileFormat::CHAINS, "txrouter", "TXROUTER", false},
      {FileFormat::CHAINS, "txrouter/network", "Network", true},
      {FileFormat::CHAINS, "txrouter/network/platform", "Platform", false},
  };
  for (const Case& c : cases) {
    const Element* element = FileFormat::Find(c.file, c.path);
    ASSERT_NE(nullptr, element) << c.path;
    EXPECT_EQ(c.matches, FileFormat::Matches(*element, wxString(c.written)))
        << FileFormat::Name(c.file) << " " << c.path << " " << c.written;
  }
}

// --- docs/formats.md ------------------------------------------------------

const char* MatchText(FileFormat::Match match) {
  // There is no default, so a compiler can warn when an enumerator is added without a case. The
  // last enumerator breaks out to the return below, which also gives the function a value on every
  // path.
  switch (match) {
    case FileFormat::EXACT: return "exact";
    case FileFormat::ANY_CASE: return "any case";
    case FileFormat::ANY_NAME: break;
  }
  return "any name";
}

const char* CountText(FileFormat::Count count) {
  switch (count) {
    case FileFormat::FIRST: return "the first";
    case FileFormat::EACH: return "each";
    case FileFormat::LAST: break;
  }
  return "each, the last wins";
}

const char* ReadingText(FileFormat::Reading reading) {
  switch (reading) {
    // Seen only for attributes: DocumentRows writes "none" for an element without content.
    case FileFormat::NOTHING: return "not read";
    case FileFormat::TEXT: return "text";
    case FileFormat::COLOUR: return "colour";
    case FileFormat::STRICT_NUMBER: return "strict number";
    case FileFormat::LENIENT_NUMBER: return "lenient number";
    case FileFormat::ID_LIST: return "id list";
    case FileFormat::NUMBER_LIST: break;
  }
  return "number list";
}

// The order of the checks matters. A null default means required and must be ruled out before the
// pointer is read. An attribute that skips on zero is shown as required even though it has a
// default. After that an empty default reads "empty", and a default of 0 is shown as 0 in
// backquotes.
std::string MissingText(const FileFormat::Attribute& attribute) {
  if (!attribute.missing) return "required";
  if (attribute.zero_skips) return "required, and not 0";
  if (!*attribute.missing) return "empty";
  return std::string("`") + attribute.missing + "`";
}

// The rows the document must have for the file, elements then attributes.
std::vector<std::string> DocumentRows(FileFormat::File file) {
  std::vector<std::string> rows;
  for (const Element* element : FileFormat::Elements(file)) {
    // An entry without a parent is the root, which is labelled with its name instead of a path.
    const std::string path = element->parent
                                 ? FileFormat::Path(*element).ToStdString()
                                 : std::string("(root) ") + element->name;
    rows.push_back("| `" + path + "` | " + MatchText(element->match) + " | " +
                   CountText(element->count) + " | " +
                   (element->content == FileFormat::NOTHING
                        ? std::string("none")
                        : ReadingText(element->content)) +
                   " | " + element->about + " |");
  }
  // A second pass, so that all attribute rows follow all element rows. The comparison with the
  // document depends on this order.
  for (const Element* element : FileFormat::Elements(file)) {
    for (size_t i = 0; i < element->attribute_count; ++i) {
      const FileFormat::Attribute& attribute = element->attributes[i];
      rows.push_back("| `" + FileFormat::Path(*element).ToStdString() +
                     "` | `" + attribute.name + "` | " +
                     ReadingText(attribute.reading) + " | " +
                     MissingText(attribute) + " | " + attribute.about + " |");
    }
  }
  return rows;
}

// The rows of the document's tables under the heading, up to the next one.
std::vector<std::string> Rows(const std::string& heading) {
  // If the document cannot be opened, the loop does not run and the empty result fails the
  // comparison.
  std::ifstream in(SourcePath("docs/formats.md").fn_str());
  std::vector<std::string> rows;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // Each second-level heading switches the section on or off, and the heading must match the
    // whole line. A line that starts with "### " does not match the prefix, so subheadings stay
    // inside the section.
    if (line.rfind("## ", 0) == 0) inside = line == heading;
    // Only rows whose first cell opens with a backquote are entries, which leaves out the header
    // and separator rows of the tables.
    if (inside && line.rfind("| `", 0) == 0) rows.push_back(line);
  }
  return rows;
}

TEST(FileFormat, TheDocumentOfTheFormatsHasARowForEachEntry) {
  const struct {
    FileFormat::File file;
    const char* heading;
  } files[] = {{FileFormat::SWITCHING, "## The switching file"},
               {FileFormat::MCR, "## The MCR file"},
               {FileFormat::CHAINS, "## The chains file"}};
  for (const auto& f : files) {
    const std::vector<std::string> expected = DocumentRows(f.file);
    std::string all;
    // Printed on failure, ready to be pasted into the document.
    for (const std::string& row : expected) all += row + "\n";
    EXPECT_EQ(expected, Rows(f.heading))
        << "docs/formats.md, " << f.heading << ", should have:\n"
        << all;
  }
}

// What the loaders make of a keyword attribute: true for the keyword's
// meaning. The value is put in for %s.
struct KeywordCase {
  FileFormat::File file;
  const char* path;
  const char* attribute;
  const char* xml;
  bool (*means)();
};

Network* FirstNetwork() {
  Configuration* config = Configuration::Get();
  return config->GetNetworksBegin() == config->GetNetworksEnd()
             ? nullptr
             : config->GetNetworksBegin()->second;
}

const KeywordCase kKeywordCases[] = {
    {FileFormat::SWITCHING, "networks/network", "readonly",
     "<k><networks><network id=\"1\" readonly=\"%s\"/></networks></k>",
     [] { return FirstNetwork()->IsReadOnly(); }},
    {FileFormat::SWITCHING, "networks/network", "mvp",
     "<k><networks><network id=\"1\" mvp=\"%s\"/></networks></k>",
     [] { return FirstNetwork()->ShowOnMvp(); }},
    {FileFormat::SWITCHING, "networks/network/platform_groups/group", "panel",
     "<k><networks><network id=\"1\"><platform position=\"1\"/>"
     "<platform_groups><group name=\"G\" panel=\"%s\" platforms=\"1\"/>"
     "</platform_groups></network></networks></k>",
     [] { return FirstNetwork()->GetGroups("Panel9").size() == 1; }},
    {FileFormat::CHAINS, "txrouter/network", "split",
     "<c><txrouter><network id=\"1\" split=\"%s\"/></txrouter></c>",
     [] {
       return TxChainConfiguration::Get()
           ->GetRadioNetworksBegin()
           ->second->IsSplit();
     }},
};

// The table's keywords are the spellings the loaders compare with: the
// spelling gives its meaning, the same letters in another case do not.
TEST(FileFormat, KeywordsAreTheSpellingsTheLoadersTake) {
  std::vector<std::string> marked;
  for (FileFormat::File file : kFiles) {
    for (const Element* element : FileFormat::Elements(file)) {
      for (size_t i = 0; i < element->attribute_count; ++i) {
        if (element->attributes[i].keyword) {
          marked.push_back(FileFormat::Path(*element).ToStdString() + "@" +
                           element->attributes[i].name);
        }
      }
    }
  }
  std::vector<std::string> tested;
  for (const KeywordCase& c : kKeywordCases) {
    tested.push_back(std::string(c.path) + "@" + c.attribute);
    const FileFormat::Element* element = FileFormat::Find(c.file, c.path);
    ASSERT_NE(element, nullptr) << c.path;
    const FileFormat::Attribute* attribute =
        FileFormat::FindAttribute(*element, c.attribute);
    ASSERT_TRUE(attribute && attribute->keyword) << c.attribute;
    const wxString spelling(attribute->keyword->spelling);
    const wxString other_case =
        spelling.Upper() != spelling ? spelling.Upper() : spelling.Lower();
    for (const wxString& value : {spelling, other_case}) {
      LibraryState state;
      ConfigDirs dirs;
      const std::string text(wxString::Format(c.xml, value).utf8_str());
      if (c.file == FileFormat::SWITCHING) {
        dirs.local.Write("kxziziziro_001.xml", text);
        ASSERT_TRUE(Configuration::Get()->LoadConfiguration(1));
      } else {
        dirs.local.Write("kxziziziro_chains_001.xml", text);
        ASSERT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
      }
      EXPECT_EQ(value == spelling, c.means()) << text;
    }
  }
  EXPECT_EQ(marked, tested);
}

}  // namespace
