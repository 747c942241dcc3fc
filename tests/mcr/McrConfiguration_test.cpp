/*
 * Checks how an MCR configuration is downloaded, parsed, stored and reported, mostly by writing
 * small XML bodies to the local directory and loading them through the singleton. Helpers turn
 * each part of the store into a short string, so a table of inputs can be compared with expected
 * text. Platform sources and favourites are resolved against the switching configuration while the
 * MCR file loads, so tests that need them load the switching file first. The last tests compare
 * the reports of skipped input and run the sample files through download and load.
 */
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "LibraryState.h"
#include "LoadRecorder.h"
#include "TestFiles.h"
#include "common/LoadObserver.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"

namespace {

// Networks 1 and 2, sources 10, 11 and 12.
const char kSwitching[] =
    "<kxz>"
    "<networks><network id='1' name='P1'/><network id='2' name='P2'/>"
    "</networks>"
    "<sources><source index='10' name='News'/><source index='11' name='Sport'/>"
    "<source index='12' name='Music'/></sources>"
    "</kxz>";

// Writes the ids with commas and no spaces, in the order held: 2, 5 and 9 give "2,5,9". An empty
// list gives "", which callers tell apart from "none".
std::string Join(const std::vector<unsigned long>& ids) {
  std::string text;
  for (unsigned long id : ids) {
    if (!text.empty()) text += ",";
    text += std::to_string(id);
  }
  return text;
}

// "name|type|id=index,..." for a platform source.
std::string Describe(const SourcePlatform& platform) {
  std::string text = std::string(platform.GetName().utf8_str()) + "|" +
                     std::string(platform.GetType().utf8_str()) + "|";
  for (SourcePlatform::SourceMap::const_iterator it = platform.GetSourceBegin();
       it != platform.GetSourceEnd(); ++it) {
    // The text ends in '|' only before the first source, since each source ends in its number. So
    // name "Studio", type "S" and one source a=10 give "Studio|S|a=10", with a comma before a
    // second one.
    if (text.back() != '|') text += ",";
    text +=
        std::string(it->first.utf8_str()) + "=" + std::to_string(it->second);
  }
  return text;
}

// "row,col=source ..." for a page's buttons, in iteration order.
std::string Buttons(const SourcePage& page) {
  std::string text;
  for (const SourcePage::ButtonMap::value_type& button : page.buttons) {
    if (!text.empty()) text += " ";
    // The map's key is the pair of row and column, so a button at row 0, column 1 with source 21
    // prints as "0,1=21".
    text += std::to_string(button.first.first) + "," +
            std::to_string(button.first.second) + "=" +
            std::to_string(button.second);
  }
  return text;
}

// Holds the directories and store access that the tests share. Members are built in declaration
// order and destroyed in reverse, so state exists before dirs does and outlives it.
class McrTest : public ::testing::Test {
 protected:
  void LoadSwitching(const std::string& xml = kSwitching) {
    dirs.local.Write("kxziziziro_001.xml", xml);
    // A fatal assertion returns from this helper alone, not from the test that called it, and
    // needs the helper to return void.
    ASSERT_TRUE(Configuration::Get()->LoadConfiguration(1));
  }

  // Loads body as the children of the root of MCR configuration 1.
  bool LoadMcr(const std::string& body) {
    // Writes straight to the local copy, so no download is involved, and hands back the result
    // because some tests expect the load to fail. The 001 in the name belongs to configuration 1;
    // the two must change together.
    dirs.local.Write("kxziziziro_mcr_001.xml", "<mcr>" + body + "</mcr>");
    return mcr->LoadConfiguration(1);
  }

  // "none" when the network has no entry.
  std::string Favourites(unsigned long network) {
    McrConfiguration::FavouritesMap::iterator it = mcr->FindFavourites(network);
    // Keeps a missing entry ("none") apart from an entry whose list is empty (""), a difference
    // several tests rely on.
    return it == mcr->GetFavouritesEnd() ? "none" : Join(it->second);
  }

  // "none" when no platform source has the id.
  std::string Platform(unsigned int id) {
    McrConfiguration::SourcePlatformMap::iterator it =
        mcr->FindSourcePlatform(id);
    return it == mcr->GetSourcePlatformEnd() ? "none" : Describe(it->second);
  }

  bool StoreIsEmpty() {
    // All three maps must be empty; a failed load that left just one of them filled would show
    // here.
    return mcr->GetSourcePlatformBegin() == mcr->GetSourcePlatformEnd() &&
           mcr->GetFavouritesBegin() == mcr->GetFavouritesEnd() &&
           mcr->GetSourcePageBegin() == mcr->GetSourcePageEnd();
  }

  LibraryState state;
  ConfigDirs dirs;
  McrConfiguration* mcr = McrConfiguration::Get();
};

// One platform source, two favourites of network 1 and one page.
const char kSmallMcr[] =
    "<platform_sources><platform id='4' name='Studio' type='S'>"
    "<source index='10' id='a'/></platform></platform_sources>"
    "<favourites><network id='1'><favourites>4,4</favourites></network>"
    "</favourites>"
    "<pages><page id='1' name='News'><button row='0' col='0' source='10'/>"
    "</page></pages>";

TEST_F(McrTest, GetReturnsOneInstance) {
  EXPECT_EQ(McrConfiguration::Get(), McrConfiguration::Get());
}

TEST_F(McrTest, FileNameFollowsTheConfigurationNumber) {
  // Numbers are padded to three digits but not cut to them: 7 becomes 007, while 1234 keeps all
  // four.
  const struct {
    unsigned long number;
    const char* file;
  } cases[] = {{7, "kxziziziro_mcr_007.xml"},
               {1234, "kxziziziro_mcr_1234.xml"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The share does not hold the file yet, so the download has to fail; the same call succeeds
    // once the file is written there.
    EXPECT_FALSE(mcr->DownloadConfiguration(c.number));
    dirs.share.Write(c.file, std::string("<mcr><pages><page id='") +
                                 std::to_string(c.number) +
                                 "'/></pages></mcr>");
    ASSERT_TRUE(mcr->DownloadConfiguration(c.number));
    EXPECT_TRUE(wxFileExists(dirs.local.File(c.file)));
    EXPECT_TRUE(StoreIsEmpty());  // a download loads nothing
    ASSERT_TRUE(mcr->LoadConfiguration(c.number));
    // The page carries the configuration number as its id, so finding it proves that this very
    // file was read and not the one of the other case.
    EXPECT_NE(mcr->GetSourcePageEnd(), mcr->FindSourcePage(c.number));
  }
}

TEST_F(McrTest, UnreadableFileFailsAndEmptiesTheStore) {
  LoadSwitching();
  // An empty file, plain text, elements left open and a declaration without a root element: none
  // of them is a whole XML document.
  const char* const files[] = {"", "not xml", "<mcr><pages>", "<?xml?>"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    // The store is filled again in each round. Without this, finding it empty after the failed
    // load would prove nothing, as the previous round had emptied it already.
    ASSERT_TRUE(LoadMcr(kSmallMcr));
    ASSERT_FALSE(StoreIsEmpty());
    dirs.local.Write("kxziziziro_mcr_001.xml", file);
    EXPECT_FALSE(mcr->LoadConfiguration(1));
    EXPECT_TRUE(StoreIsEmpty());
  }
  ASSERT_TRUE(LoadMcr(kSmallMcr));
  EXPECT_FALSE(mcr->LoadConfiguration(2));  // no local copy at all
  EXPECT_TRUE(StoreIsEmpty());
}

TEST_F(McrTest, ClearAndFailedDownloadEmptyTheStore) {
  LoadSwitching();
  ASSERT_TRUE(LoadMcr(kSmallMcr));
  mcr->Clear();
  EXPECT_TRUE(StoreIsEmpty());

  ASSERT_TRUE(LoadMcr(kSmallMcr));
  EXPECT_FALSE(mcr->DownloadConfiguration(1));  // nothing on the share
  EXPECT_TRUE(StoreIsEmpty());
  // The failed download left the local copy alone.
  EXPECT_TRUE(mcr->LoadConfiguration(1));
  EXPECT_EQ("Studio|S|a=10", Platform(4));
}

// The root's name does not matter and section names match in any case. For each section name the
// first element counts and later ones are passed over, so platform 7 and page 3 never load.
TEST_F(McrTest, SectionsLoadInFixedOrderWhateverTheFileOrder) {
  LoadSwitching();
  // Favourites come before the platform they name. Reading the sections in file order would find
  // no platform 8 yet and drop the favourite, so platform sources have to be read first.
  dirs.local.Write(
      "kxziziziro_mcr_001.xml",
      "<anything>"
      "<Pages><page id='2' name='Second'/></Pages>"
      "<FAVOURITES><network id='1'><favourites>8</favourites></network>"
      "</FAVOURITES>"
      "<other><platform id='9'/></other>"
      "<Platform_Sources><platform id='8' name='Late'/></Platform_Sources>"
      "<platform_sources><platform id='7' name='Ignored'/></platform_sources>"
      "<pages><page id='3'/></pages>"
      "</anything>");
  ASSERT_TRUE(mcr->LoadConfiguration(1));
  EXPECT_EQ("Late||", Platform(8));
  EXPECT_EQ("none", Platform(7));  // second section of the name
  EXPECT_EQ("none", Platform(9));  // not a section
  EXPECT_EQ("8", Favourites(1));   // the platform stands later in the file
  EXPECT_NE(mcr->GetSourcePageEnd(), mcr->FindSourcePage(2));
  EXPECT_EQ(mcr->GetSourcePageEnd(), mcr->FindSourcePage(3));
}

TEST_F(McrTest, PlatformIdIsReadStrictlyAndTheFirstPlatformWins) {
  LoadSwitching();
  // Leading white space and a sign are accepted, trailing characters are not. A negative number
  // wraps at 32 bits, so -1 becomes 4294967295, while 4294967296 is out of range and refused.
  // Refused ids are looked up under the value a lenient reader might have stored, 3 for "3x" and 0
  // for an empty one. Element names match in any case, but attribute names do not: NAME is passed
  // over and name is used.
  const struct {
    const char* platform;
    unsigned int id;
    const char* expected;
  } cases[] = {
      {"<platform id='3' name='A' type='T'><source index='10' id='x'/>"
       "</platform>",
       3, "A|T|x=10"},
      {"<platform id=' +3'/>", 3, "||"},
      {"<platform id='0' name='Zero'/>", 0, "Zero||"},
      {"<platform id='-1' name='Top'/>", 4294967295u, "Top||"},
      {"<platform id='4294967295'/>", 4294967295u, "||"},
      {"<platform id='3x' name='A'><source index='10'/></platform>", 3, "none"},
      {"<platform id='3 '/>", 3, "none"},
      {"<platform id=''/>", 0, "none"},
      {"<platform name='NoId'/>", 0, "none"},
      {"<platform id='4294967296'/>", 0, "none"},
      {"<PLATFORM id='5' NAME='upper' name='lower'/>", 5, "lower||"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    ASSERT_TRUE(LoadMcr(std::string("<platform_sources>") + c.platform +
                        "</platform_sources>"));
    EXPECT_EQ(c.expected, Platform(c.id));
  }

  // A repeated platform id is dropped whole: neither the second name nor its source 11 is merged
  // into the first. Pages behave differently, as a repeated page does merge.
  ASSERT_TRUE(LoadMcr(
      "<platform_sources>"
      "<platform id='3' name='First' type='A'><source index='10' id='a'/>"
      "</platform>"
      "<platform id='3' name='Second' type='B'><source index='11' id='b'/>"
      "</platform>"
      "</platform_sources>"));
  EXPECT_EQ("First|A|a=10", Platform(3));
}

TEST_F(McrTest, PlatformSourcesMustNameALoadedSource) {
  LoadSwitching();
  ASSERT_TRUE(
      LoadMcr("<platform_sources><platform id='1'>"
              "<source index='10' id='a'/>"
              "<Source index='11' id='b'/>"
              "<source index='13' id='c'/>"   // no such source
              "<source index='12 ' id='d'/>"  // not a strict number
              "<source id='e'/>"
              "<source index='12' id='a'/>"  // the first index of a stays
              "<source index='12'/>"
              "<other index='12' id='f'/>"
              "</platform></platform_sources>"));
  // The source without an id is kept under an empty id, which sorts first. Id a keeps index 10
  // although 12 follows for it, and an element name in capitals still counts, which gives b=11.
  EXPECT_EQ("||=12,a=10,b=11", Platform(1));
}

// No switching file is loaded here, so source 10 and network 1 resolve to nothing: the platform
// stays but loses its source, and the favourites get no entry. The page keeps its button because
// button sources are not looked up.
TEST_F(McrTest, WithoutSwitchingConfigurationOnlyPagesAndEmptyPlatformsLoad) {
  ASSERT_TRUE(LoadMcr(kSmallMcr));
  EXPECT_EQ("Studio|S|", Platform(4));
  EXPECT_EQ(mcr->GetFavouritesBegin(), mcr->GetFavouritesEnd());
  ASSERT_NE(mcr->GetSourcePageEnd(), mcr->FindSourcePage(1));
  EXPECT_EQ("0,0=10", Buttons(mcr->FindSourcePage(1)->second));
}

TEST_F(McrTest, FavouritesAreSinglePlatformIdsInFileOrder) {
  LoadSwitching();
  // The text is split at commas and each item must be a number with nothing after it, so in "2 ,5"
  // the item "2 " is lost. Ranges are not expanded: "3-5" gives nothing although 3, 4 and 5 are
  // all loaded. Empty items are skipped, repeats and order are kept. With 32-bit wrapping,
  // -4294967291 is 4294967296 - 4294967291 = 5.
  const struct {
    const char* content;
    const char* expected;
  } cases[] = {
      {"2, 5,9", "2,5,9"},
      {"2 ,5", "5"},
      {"5,5", "5,5"},
      {"9,2,5", "9,2,5"},
      {"3-5", ""},
      {"2,7,5", "2,5"},  // 7 names no platform source
      {",,2,,5,", "2,5"},
      {"\n  2,\n  5\n", "2"},  // the line break ends the last id
      {"\n  2,\n  5,\n", "2,5"},
      {"2;5", ""},
      {"+2,-4294967291", "2,5"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(LoadMcr(
        std::string("<platform_sources><platform id='2'/><platform id='3'/>"
                    "<platform id='4'/><platform id='5'/><platform id='9'/>"
                    "</platform_sources>"
                    "<favourites><network id='1'><favourites>") +
        c.content + "</favourites></network></favourites>"));
    // Where "" is expected, the entry must exist with an empty list; a missing entry would read
    // "none" and fail the comparison.
    EXPECT_EQ(c.expected, Favourites(1));
  }
}

TEST_F(McrTest, FavouritesNeedALoadedNetwork) {
  LoadSwitching();
  ASSERT_TRUE(LoadMcr(
      "<platform_sources><platform id='2'/><platform id='5'/>"
      "</platform_sources>"
      "<favourites>"
      "<network id='1'><favourites>2</favourites><Favourites>5</Favourites>"
      "<other>2</other></network>"
      "<network id='3'><favourites>2</favourites></network>"  // not loaded
      "<network id='2x'><favourites>2</favourites></network>"
      "<network><favourites>2</favourites></network>"
      "<NETWORK id='1'><favourites>2</favourites></NETWORK>"
      "<network id='2'/>"
      "<platform id='2'><favourites>5</favourites></platform>"
      "</favourites>"));
  // Lists for one network are appended in file order: 2 from the first list, 5 from the
  // capitalised element, then 2 again from the second element for network 1.
  EXPECT_EQ("2,5,2", Favourites(1));
  EXPECT_EQ("none", Favourites(2));  // no "favourites" child, no entry
  EXPECT_EQ("none", Favourites(3));
  // A single entry in all shows that neither the malformed id "2x" nor the network without an id
  // was stored under some other number.
  EXPECT_EQ(1,
            std::distance(mcr->GetFavouritesBegin(), mcr->GetFavouritesEnd()));

  ASSERT_TRUE(LoadMcr(
      "<favourites><network id='2'><favourites/></network></favourites>"));
  EXPECT_EQ("", Favourites(2));  // an empty element still makes the entry
}

// The later element replaces name and colour even when it lacks those attributes, so both end up
// empty. Buttons follow the opposite rule: position 0,0 keeps its first source 10, and the new
// position 0,1 is added.
TEST_F(McrTest, RepeatedPageIdMergesButtonsAndReplacesNameAndColour) {
  ASSERT_TRUE(
      LoadMcr("<pages>"
              "<page id='1' name='News' colour='#ff0000'>"
              "<button row='0' col='0' source='10'/></page>"
              "<page id='2' name='Other'/>"
              "<Page id='1'>"
              "<button row='0' col='0' source='20'/>"
              "<button row='0' col='1' source='21'/></Page>"
              "</pages>"));
  // Has to stop the test on failure, as the next line dereferences the iterator.
  ASSERT_NE(mcr->GetSourcePageEnd(), mcr->FindSourcePage(1));
  const SourcePage& page = mcr->FindSourcePage(1)->second;
  EXPECT_EQ("", page.name);
  EXPECT_EQ("", page.colour);
  EXPECT_EQ("0,0=10 0,1=21", Buttons(page));
  EXPECT_EQ("Other", mcr->FindSourcePage(2)->second.name);
}

TEST_F(McrTest, ButtonsNeedThreeStrictNumbers) {
  // Row, column and source must all be present and strictly numeric, or the button is dropped. As
  // with ids, -1 wraps to 4294967295 and 4294967296 is refused. The attribute must be named col;
  // column does not stand in for it.
  const struct {
    const char* button;
    const char* expected;
  } cases[] = {
      {"<button row='1' col='2' source='30'/>", "1,2=30"},
      {"<BUTTON row=' 1' col='+2' source='999'/>", "1,2=999"},  // unchecked
      {"<button row='1' col='2' source='-1'/>", "1,2=4294967295"},
      {"<button row='1' source='30'/>", ""},
      {"<button col='2' source='30'/>", ""},
      {"<button row='1' col='2'/>", ""},
      {"<button row='1' col='2' source='x'/>", ""},
      {"<button row='1 ' col='2' source='30'/>", ""},
      {"<button row='1' col='2' source='4294967296'/>", ""},
      {"<button row='1' column='2' source='30'/>", ""},
      {"<knob row='1' col='2' source='30'/>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(LoadMcr(std::string("<pages><page id='1' name='P'>") +
                        c.button + "</page></pages>"));
    ASSERT_NE(mcr->GetSourcePageEnd(), mcr->FindSourcePage(1));
    // A refused button leaves its page in place, name included.
    EXPECT_EQ("P", mcr->FindSourcePage(1)->second.name);
    EXPECT_EQ(c.expected, Buttons(mcr->FindSourcePage(1)->second));
  }
}

TEST_F(McrTest, PagesAndButtonsIterateInNumericOrder) {
  ASSERT_TRUE(
      LoadMcr("<pages>"
              "<page id='10' colour='blue'>"
              "<button row='1' col='0' source='3'/>"
              "<button row='0' col='10' source='2'/>"
              "<button row='0' col='5' source='1'/>"
              "<button row='0' col='9' source='4'/>"
              "</page>"
              "<page id='9'/><page id='x'/><page/><page id='0'/>"
              "</pages>"));
  std::vector<unsigned long> ids;
  for (McrConfiguration::SourcePageMap::iterator it = mcr->GetSourcePageBegin();
       it != mcr->GetSourcePageEnd(); ++it) {
    ids.push_back(it->first);
  }
  // Page 10 stands before 9 in the file and would also sort before it as text, so this order shows
  // that ids compare as numbers. The page with id x and the one without an id are gone, while 0 is
  // a valid id.
  EXPECT_EQ("0,9,10", Join(ids));
  const SourcePage& page = mcr->FindSourcePage(10)->second;
  EXPECT_EQ("blue", page.colour);
  // Buttons sort by row first and then by column, again as numbers: column 10 follows 9, and row 1
  // comes after every button of row 0.
  EXPECT_EQ("0,5=1 0,9=4 0,10=2 1,0=3", Buttons(page));
}

TEST_F(McrTest, SourcePlatformNameTakesTheIdAs32Bit) {
  ASSERT_TRUE(LoadMcr(
      "<platform_sources><platform id='4294967295' name='Top'/>"
      "<platform id='1' name='One'/><platform id='2'/></platform_sources>"));
  // The argument -1 and the stored id 4294967295 are the same 32-bit value, so this finds a real
  // platform and is no marker for "not found".
  EXPECT_EQ("Top", mcr->GetSourcePlatformName(-1));
  EXPECT_EQ("One", mcr->GetSourcePlatformName(1));
  EXPECT_EQ("", mcr->GetSourcePlatformName(2));
  // An unknown id gives the same empty string as a platform without a name, so callers must use
  // FindSourcePlatform to tell them apart. The next line checks that asking for the name did not
  // add an entry.
  EXPECT_EQ("", mcr->GetSourcePlatformName(3));
  EXPECT_EQ(mcr->GetSourcePlatformEnd(), mcr->FindSourcePlatform(3));
  ASSERT_TRUE(
      LoadMcr("<platform_sources><platform id='1'/></platform_sources>"));
  // The new load replaced the platforms, so 4294967295 no longer exists and -1 now gives the empty
  // string.
  EXPECT_EQ("", mcr->GetSourcePlatformName(-1));
}

TEST_F(McrTest, SwitchingReloadLeavesTheStoreAsLoaded) {
  LoadSwitching();
  ASSERT_TRUE(LoadMcr(kSmallMcr));
  // The new switching file has neither source 10 nor network 1. The MCR store still shows both, so
  // references are checked when the MCR file loads and not again when the switching configuration
  // changes or is cleared.
  LoadSwitching("<kxz><sources><source index='99'/></sources></kxz>");
  EXPECT_EQ("Studio|S|a=10", Platform(4));
  EXPECT_EQ("4,4", Favourites(1));
  Configuration::Get()->Clear();
  EXPECT_EQ("Studio|S|a=10", Platform(4));
  EXPECT_EQ("4,4", Favourites(1));
  EXPECT_EQ("0,0=10", Buttons(mcr->FindSourcePage(1)->second));
}

TEST_F(McrTest, EverySkipIsReported) {
  LoadSwitching();
  const struct {
    const char* body;
    std::vector<std::string> reports;
  } cases[] = {
      {kSmallMcr, {}},
      {"<extra/><pages/><pages/>",
       {"1 pages DUPLICATE_SECTION", "1 extra UNKNOWN_ELEMENT"}},
      {"<platform_sources mode='x'>"
       "<platform id='3x' kind='k'/><platform id='4'/><platform id='4'/>"
       "<device/></platform_sources>",
       {"1 platform_sources mode='x' UNKNOWN_ATTRIBUTE",
        "1 platform kind='k' UNKNOWN_ATTRIBUTE",
        "1 platform id='3x' NOT_A_NUMBER", "1 platform id='4' DUPLICATE",
        "1 device UNKNOWN_ELEMENT"}},
      {"<platform_sources><platform id='4'>"
       "<source/><source index='13'/><source index='10' id='a' level='2'>"
       "<level/></source><source index='11' id='a'/><feed/>"
       "</platform></platform_sources>",
       {"1 source index='' NOT_A_NUMBER",
        "1 source index='13' UNKNOWN_REFERENCE",
        "1 source level='2' UNKNOWN_ATTRIBUTE", "1 level UNKNOWN_ELEMENT",
        "1 source id='a' DUPLICATE", "1 feed UNKNOWN_ELEMENT"}},
      {"<platform_sources><platform id='4'/></platform_sources>"
       "<favourites><network id='9'><favourites>4</favourites></network>"
       "<network id='1' x='y'><favourites kind='k'>4,7, 4 ,3-5,\n</favourites>"
       "<list/></network><network/><item/></favourites>",
       {"1 network id='9' UNKNOWN_REFERENCE",
        "1 network x='y' UNKNOWN_ATTRIBUTE",
        "1 favourites kind='k' UNKNOWN_ATTRIBUTE",
        "1 favourites ='7' UNKNOWN_REFERENCE",
        "1 favourites =' 4 ' LIST_ITEM_NOT_A_NUMBER",
        "1 favourites ='3-5' LIST_ITEM_NOT_A_NUMBER", "2 list UNKNOWN_ELEMENT",
        "2 network id='' NOT_A_NUMBER", "2 item UNKNOWN_ELEMENT"}},
      {"<pages><page id='p' name='N'/><page id='1' look='x'>"
       "<button row='0' col='0' source='1'/>"
       "<button row='0' col='0' source='2'/>"
       "<button row='r' source='s' size='2'/><label/></page></pages>",
       {"1 page id='p' NOT_A_NUMBER", "1 page look='x' UNKNOWN_ATTRIBUTE",
        "1 button ='0,0' DUPLICATE", "1 button size='2' UNKNOWN_ATTRIBUTE",
        "1 button row='r' NOT_A_NUMBER", "1 button col='' NOT_A_NUMBER",
        "1 button source='s' NOT_A_NUMBER", "1 label UNKNOWN_ELEMENT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Created after the switching load and anew for each case, so the lines compared come from
    // this MCR load alone.
    LoadRecorder recorder;
    ASSERT_TRUE(LoadMcr(c.body));
    EXPECT_EQ(c.reports, recorder.Lines());
    for (const LoadObserver::Skip& skip : recorder.skips) {
      EXPECT_EQ(dirs.local.File("kxziziziro_mcr_001.xml"),
                wxFileName(skip.file).GetFullPath());
    }
  }
}

// White space before a number is accepted but not after it. Splitting at the comma leaves "2" with
// leading space, which is stored, and "5" followed by a line break, which is lost and reported
// with its white space intact.
TEST_F(McrTest, FavouritesOnTheirOwnLinesReportTheLostLastId) {
  LoadSwitching();
  LoadRecorder recorder;
  ASSERT_TRUE(
      LoadMcr("<platform_sources><platform id='2'/><platform id='5'/>"
              "</platform_sources>\n"
              "<favourites>\n"
              "  <network id='1'>\n"
              "    <favourites>\n      2,\n      5\n    </favourites>\n"
              "  </network>\n"
              "</favourites>"));
  EXPECT_EQ("2", Favourites(1));
  ASSERT_EQ(1u, recorder.skips.size());
  const LoadObserver::Skip& skip = recorder.skips[0];
  EXPECT_EQ(LoadObserver::LIST_ITEM_NOT_A_NUMBER, skip.reason);
  EXPECT_EQ("\n      5\n    ", skip.value);
  // The line is that of the favourites element, the fourth of the file, and not the sixth, where
  // the 5 itself stands.
  EXPECT_EQ(4, skip.line);
}

TEST_F(McrTest, SampleFilesLoadCleanly) {
  // Both files go to the share and not to the local directory, so the whole path of download and
  // load is exercised.
  const char* const files[] = {"kxziziziro_001.xml", "kxziziziro_mcr_001.xml"};
  for (const char* file : files) {
    ASSERT_TRUE(wxCopyFile(SourcePath("examples/share/") + file,
                           dirs.share.File(file)));
  }
  ASSERT_TRUE(Configuration::Get()->DownloadConfiguration(1));
  // Must come before the MCR load; otherwise the sample's sources and networks would resolve to
  // nothing and be reported as skipped.
  ASSERT_TRUE(Configuration::Get()->LoadConfiguration(1));
  LoadRecorder recorder;
  ASSERT_TRUE(mcr->DownloadConfiguration(1));
  ASSERT_TRUE(mcr->LoadConfiguration(1));
  EXPECT_EQ(std::vector<std::string>(), recorder.Lines());

  // Every platform source, favourite and button refers to something loaded.
  Configuration* switching = Configuration::Get();
  // The loops below would pass on an empty map without checking anything, so each map is first
  // required to hold something.
  ASSERT_NE(mcr->GetSourcePlatformBegin(), mcr->GetSourcePlatformEnd());
  for (McrConfiguration::SourcePlatformMap::iterator it =
           mcr->GetSourcePlatformBegin();
       it != mcr->GetSourcePlatformEnd(); ++it) {
    // A platform loses every source that does not resolve, so one left with none would mean that
    // the sample names no loaded source for it.
    EXPECT_NE(it->second.GetSourceBegin(), it->second.GetSourceEnd());
  }
  ASSERT_NE(mcr->GetFavouritesBegin(), mcr->GetFavouritesEnd());
  for (McrConfiguration::FavouritesMap::iterator it = mcr->GetFavouritesBegin();
       it != mcr->GetFavouritesEnd(); ++it) {
    EXPECT_NE(switching->GetNetworksEnd(), switching->FindNetwork(it->first));
    EXPECT_FALSE(it->second.empty());
  }
  int pages = 0;
  for (McrConfiguration::SourcePageMap::iterator it = mcr->GetSourcePageBegin();
       it != mcr->GetSourcePageEnd(); ++it, ++pages) {
    EXPECT_FALSE(it->second.buttons.empty());
    for (const SourcePage::ButtonMap::value_type& button : it->second.buttons) {
      // The loader accepts any number as a button's source, so a wrong one in the sample would go
      // unreported; this lookup is what catches it.
      EXPECT_NE(
          switching->GetSourcesEnd(),
          switching->FindSource(static_cast<unsigned int>(button.second)));
    }
  }
  EXPECT_GE(pages, 2);
}

}  // namespace
