/*
 * Loads small XML documents into Configuration and compares the resulting model, lookups and skip
 * reports with expected text. Most tests write a file straight into a temporary local directory
 * and call LoadConfiguration; the download tests start from the share directory instead. Model and
 * Lookup turn the two views of the switches, the network tree and the index table, into strings,
 * so that one comparison covers a whole document. LoadRecorder gathers what a load reports as
 * skipped, with line numbers. Larger tests walk tables of cases against one configuration, so what
 * survives a load, such as the source classes, carries over from row to row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "LoadRecorder.h"
#include "TestFiles.h"
#include "common/ConfigServer.h"
#include "common/LoadObserver.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"

namespace {

std::string Str(const wxString& text) { return text.ToStdString(); }

std::string Number(unsigned long n) { return std::to_string(n); }

// The separator goes in front of a part once some text exists, so {"1{}", "2{}"} gives "1{} 2{}"
// and an empty list gives "".
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += " ";
    text += part;
  }
  return text;
}

// "id{position[name:index,...] ...} ...", in the model's iteration order.
std::string Model(const Configuration& config) {
  // Walks the ownership tree from networks through platforms to switches, and checks on the way
  // that each object agrees with the key it is stored under and points back to its parent. For one
  // network 1 with platform 3 and switch A1 of index 5 the result is "1{3[A1:5]}"; a platform
  // without switches shows as "3[]" and a network without platforms as "1{}".
  std::vector<std::string> networks;
  for (Configuration::NetworkMap::const_iterator n = config.GetNetworksBegin();
       n != config.GetNetworksEnd(); ++n) {
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_EQ(n->first, n->second->GetId());
    std::vector<std::string> platforms;
    for (Network::PlatformMap::const_iterator p =
             n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      EXPECT_EQ(p->first, p->second->GetPosition());
      EXPECT_EQ(n->second, p->second->GetNetwork());
      std::string switches;
      for (Platform::SwitchMap::const_iterator s = p->second->GetSwitchBegin();
           s != p->second->GetSwitchEnd(); ++s) {
        EXPECT_EQ(p->second, s->second->GetPlatform());
        if (!switches.empty()) switches += ",";
        switches += Str(s->first) + ":" + Number(s->second->GetIndex());
      }
      platforms.push_back(Number(p->first) + "[" + switches + "]");
    }
    networks.push_back(Number(n->first) + "{" + Join(platforms) + "}");
  }
  return Join(networks);
}

// "index>network/position/name ...": which switch each index names. An
// entry that names no switch of the model shows as "index>GONE" and is not
// dereferenced.
std::string Lookup(const Configuration& config) {
  // Collects the address of each switch that the network tree holds. The index table is a second
  // set of pointers to the same objects, and comparing addresses is the one test that needs no
  // look inside a switch that may already be deleted.
  std::set<const Switch*> present;
  for (Configuration::NetworkMap::const_iterator n = config.GetNetworksBegin();
       n != config.GetNetworksEnd(); ++n) {
    for (Network::PlatformMap::const_iterator p =
             n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      for (Platform::SwitchMap::const_iterator s = p->second->GetSwitchBegin();
           s != p->second->GetSwitchEnd(); ++s) {
        present.insert(s->second);
      }
    }
  }
  std::vector<std::string> entries;
  for (Configuration::SwitchMap::const_iterator e = config.GetSwitchesBegin();
       e != config.GetSwitchesEnd(); ++e) {
    // This must come before any use of e->second. If discarding a platform or network left its
    // switches in the table, the pointer would dangle, and reading its index or name would be
    // undefined behaviour instead of a plain mismatch in the text.
    if (present.count(e->second) == 0) {
      entries.push_back(Number(e->first) + ">GONE");
      continue;
    }
    const Switch* sw = e->second;
    // Holds for the switch that won the index. A later switch with the same index keeps its own
    // number in the tree but has no entry here, so Model can show an index twice while Lookup
    // shows it once.
    EXPECT_EQ(e->first, sw->GetIndex());
    entries.push_back(Number(e->first) + ">" +
                      Number(sw->GetPlatform()->GetNetwork()->GetId()) + "/" +
                      Number(sw->GetPlatform()->GetPosition()) + "/" +
                      Str(sw->GetName()));
  }
  return Join(entries);
}

// Each test gets a configuration of its own, so that the source classes,
// which outlive Clear, do not leak from one test into the next.
class ConfigurationTest : public ::testing::Test {
 protected:
  // %03lu pads to three digits and does not cut longer numbers: 1 becomes "001" and 1234 stays
  // "1234". The name has to match what Configuration builds from the same number, or the load
  // finds no file.
  static wxString FileName(unsigned long n) {
    return wxString::Format("kxziziziro_%03lu.xml", n);
  }
  // Puts the file where a download would have left it, so the share directory plays no part. Calls
  // that leave out n reuse number 1, and a later call replaces the earlier document.
  bool Load(const std::string& xml, unsigned long n = 1) {
    dirs.local.Write(FileName(n), xml);
    return config.LoadConfiguration(n);
  }
  bool LoadNetworks(const std::string& body) {
    return Load("<k><networks>" + body + "</networks></k>");
  }
  // Turns a miss into nullptr, so that a test can stop with ASSERT_NE instead of dereferencing the
  // end iterator. Fetch the pointer again after each load, because a load builds new networks.
  Network* NetworkOf(unsigned long id) {
    Configuration::NetworkMap::const_iterator found = config.FindNetwork(id);
    return found == config.GetNetworksEnd() ? nullptr : found->second;
  }
  Workstation* WorkstationOf(unsigned long id) {
    Configuration::WorkstationMap::const_iterator found =
        config.FindWorkstation(id);
    return found == config.GetWorkstationsEnd() ? nullptr : found->second;
  }
  // Covers the network, switch, source and workstation containers and the crash platform. Master
  // workstations and source classes are not part of it: tests check the masters with
  // IsWorkstationMaster, and the classes are meant to survive.
  bool IsEmpty() {
    return config.GetNumberOfNetworks() == 0 &&
           config.GetNetworksBegin() == config.GetNetworksEnd() &&
           config.GetSwitchesBegin() == config.GetSwitchesEnd() &&
           config.GetSourcesBegin() == config.GetSourcesEnd() &&
           config.GetWorkstationsBegin() == config.GetWorkstationsEnd() &&
           config.GetCrashPlatform() == nullptr;
  }

  // Declared before config because members are constructed in order and destroyed in reverse: the
  // directories are installed before the configuration exists and stay until it has gone.
  ConfigDirs dirs;
  Configuration config;
};

// Puts one entry into each container that IsEmpty looks at, a crash platform and master
// workstation 1, so that a clearing step that forgets one of them shows up.
const char kSmallFile[] =
    "<k><networks><network id='3'><platform position='1'>"
    "<switch id='A' slot_base='30'/></platform></network></networks>"
    "<sources><source index='1'/></sources>"
    "<workstations><workstation id='1'/>"
    "<master_workstations>1</master_workstations></workstations>"
    "<crash_platform/></k>";

TEST(ConfigurationSingleton, GetAlwaysGivesTheSameObject) {
  Configuration* first = Configuration::Get();
  EXPECT_NE(nullptr, first);
  EXPECT_EQ(first, Configuration::Get());
}

// Each number makes the whole trip: written to the share under the literal name, copied by the
// download, read back byte for byte from the local directory, then loaded. The network id repeats
// the number, so for 7 the model must be "7{}", which proves that this file was read and not the
// one of the row before.
TEST_F(ConfigurationTest, FileNameHasAtLeastThreeDigits) {
  struct Case {
    unsigned long number;
    const char* name;
  };
  const Case cases[] = {
      {7, "kxziziziro_007.xml"},
      {0, "kxziziziro_000.xml"},
      {1234, "kxziziziro_1234.xml"},
      {4294967295ul, "kxziziziro_4294967295.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string xml =
        "<k><networks><network id='" + Number(c.number) + "'/></networks></k>";
    dirs.share.Write(c.name, xml);
    EXPECT_TRUE(config.DownloadConfiguration(c.number));
    EXPECT_EQ(xml, dirs.local.Read(c.name));
    EXPECT_TRUE(config.LoadConfiguration(c.number));
    EXPECT_EQ(Number(c.number) + "{}", Model(config));
  }
}

// File 5 is downloaded and file 6 exists on the share alone. The model stays empty after the
// download, and the load of 6 fails because a load looks in the local directory and does not
// fetch. That failure does not stop the next load from succeeding.
TEST_F(ConfigurationTest, DownloadOnlyCopiesAndLoadOnlyReads) {
  dirs.share.Write(FileName(5), kSmallFile);
  ASSERT_TRUE(config.DownloadConfiguration(5));
  EXPECT_TRUE(IsEmpty());
  dirs.share.Write(FileName(6), kSmallFile);
  EXPECT_FALSE(config.LoadConfiguration(6));  // not downloaded
  EXPECT_TRUE(config.LoadConfiguration(5));
  EXPECT_EQ("3{1[A:30]}", Model(config));
}

TEST_F(ConfigurationTest, AFailedDownloadEmptiesTheModel) {
  ASSERT_TRUE(Load(kSmallFile));
  ASSERT_FALSE(IsEmpty());
  // Number 2 is not on the share. The model loaded from file 1 has to go even though the download
  // brought nothing, masters included.
  EXPECT_FALSE(config.DownloadConfiguration(2));
  EXPECT_TRUE(IsEmpty());
  EXPECT_FALSE(config.IsWorkstationMaster(1));
  // The earlier local copy of another number is left alone.
  EXPECT_TRUE(config.LoadConfiguration(1));
}

// Failure depends on whether the text parses to a root element, not on what the root holds. "<k/>"
// loads and gives an empty model, and so does a "network" directly under the root, since it is not
// inside a "networks" section.
TEST_F(ConfigurationTest, LoadFailsOnlyWithoutADocumentAndRoot) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
    bool loads;
  };
  const Case cases[] = {
      {"missing", nullptr, false},
      {"empty", "", false},
      {"not XML", "networks id=1", false},
      {"unclosed", "<k><networks>", false},
      {"only a declaration", "<?xml version='1.0'?>", false},
      {"bad UTF-8", "<k>\xff\xfe</k>", false},
      {"root without children", "<k/>", true},
      {"only text", "<?xml version='1.0'?><k>text<!-- c --></k>", true},
      {"unknown sections", "<k><network id='1'/><other/></k>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refills the model before each row. Without it the IsEmpty check below would pass on a model
    // that had been empty from the start, and would not show that a failed load clears as well as
    // a successful one.
    ASSERT_TRUE(Load(kSmallFile, 1));
    // Removes the file left by the row before, so that a row with null content finds no file
    // wherever it stands in the table.
    if (wxFileExists(dirs.local.File(FileName(2)))) {
      wxRemoveFile(dirs.local.File(FileName(2)));
    }
    if (c.content) dirs.local.Write(FileName(2), c.content);
    EXPECT_EQ(c.loads, config.LoadConfiguration(2));
    EXPECT_TRUE(IsEmpty());
  }
}

// The root's name does not matter, and the three sections count as the same one because case is
// ignored. The first in the document is read and the other two are passed over whole: networks 2
// and 3 do not appear.
TEST_F(ConfigurationTest, SectionsByNameInAnyCaseFirstOneWins) {
  ASSERT_TRUE(
      Load("<anything><Networks><network id='1'/></Networks>"
           "<NETWORKS><network id='2'/></NETWORKS>"
           "<networks><network id='3'/></networks></anything>"));
  EXPECT_EQ("1{}", Model(config));
}

TEST_F(ConfigurationTest, SectionsLoadInTheirFixedOrder) {
  LoadRecorder recorder;
  ASSERT_TRUE(Load(
      "<k>\n<crash_platform a='5'/>\n<workstations a='4'/>\n"
      "<sources a='3'/>\n<networks a='2'/>\n<configuration a='1'/>\n</k>"));
  // The document lists the sections in the reverse of the order they are loaded in, and each
  // carries one unknown attribute. The line numbers therefore fall from 6 to 2 as the reports come
  // in, which shows the order of loading and not that of the file.
  EXPECT_EQ(
      (std::vector<std::string>{"6 configuration a='1' UNKNOWN_ATTRIBUTE",
                                "5 networks a='2' UNKNOWN_ATTRIBUTE",
                                "4 sources a='3' UNKNOWN_ATTRIBUTE",
                                "3 workstations a='4' UNKNOWN_ATTRIBUTE",
                                "2 crash_platform a='5' UNKNOWN_ATTRIBUTE"}),
      recorder.Lines());
  EXPECT_NE(nullptr, config.GetCrashPlatform());
}

// Source 1 gets its colour through class 'c'. After a second load and a Clear, a file without any
// class table still finds the colour for source 2, so the classes must have outlived both.
TEST_F(ConfigurationTest, ClearEmptiesAllButTheSourceClasses) {
  ASSERT_TRUE(Load(
      "<k><configuration><source_classes><class name='c' colour='#123456'/>"
      "</source_classes></configuration>"
      "<sources><source index='1' class='c'/></sources></k>"));
  EXPECT_EQ("#123456", config.GetSourceColour(1));
  ASSERT_TRUE(Load(kSmallFile));
  config.Clear();
  EXPECT_TRUE(IsEmpty());
  EXPECT_FALSE(config.IsWorkstationMaster(1));
  EXPECT_TRUE(config.FindNetwork(3) == config.GetNetworksEnd());
  EXPECT_TRUE(config.FindSwitch(30) == config.GetSwitchesEnd());
  EXPECT_TRUE(config.FindSource(1) == config.GetSourcesEnd());
  EXPECT_TRUE(config.FindWorkstation(1) == config.GetWorkstationsEnd());
  // The classes stay for the next file.
  ASSERT_TRUE(Load("<k><sources><source index='2' class='c'/></sources></k>"));
  EXPECT_EQ("#123456", config.GetSourceColour(2));
}

TEST_F(ConfigurationTest, LookupsMissWithTheirEndIterator) {
  ASSERT_TRUE(Load(kSmallFile));
  EXPECT_TRUE(config.FindNetwork(3) != config.GetNetworksEnd());
  EXPECT_TRUE(config.FindNetwork(4) == config.GetNetworksEnd());
  EXPECT_TRUE(config.FindSwitch(30) != config.GetSwitchesEnd());
  EXPECT_TRUE(config.FindSwitch(300) == config.GetSwitchesEnd());
  EXPECT_TRUE(config.FindSource(1) != config.GetSourcesEnd());
  EXPECT_TRUE(config.FindSource(0) == config.GetSourcesEnd());
  EXPECT_TRUE(config.FindWorkstation(1) != config.GetWorkstationsEnd());
  EXPECT_TRUE(config.FindWorkstation(2) == config.GetWorkstationsEnd());
  EXPECT_EQ(1u, config.GetNumberOfNetworks());
  // Where unsigned long has 32 bits the cast below already leaves 3, and the check would only
  // repeat the first lookup. With 64 bits, 4294967296 + 3 reaches FindNetwork unchanged and must
  // still find network 3.
  if (sizeof(unsigned long) > 4) {
    // Ids are 32-bit: a wider number names the id of its low 32 bits, as
    // it would on the 32-bit target.
    const unsigned long wide = static_cast<unsigned long>((1ull << 32) + 3);
    EXPECT_TRUE(config.FindNetwork(wide) != config.GetNetworksEnd());
  }
}

// Model and lookup hold the exact output of the functions Model and Lookup. Both are empty strings
// when nothing was kept.
struct NetworksCase {
  const char* name;
  const char* body;  // inside "networks"
  const char* model;
  const char* lookup;
};

// A network id may have leading spaces or a sign, so "-1" becomes 4294967295, but trailing
// characters or a value past 32 bits reject the network. Positions and slot bases are read
// leniently: "3abc" is 3, and 0 or no number drops the element. The slot base results fit a
// multiplication by ten in 32 bits followed by a division by ten: 429496730 gives 4294967300,
// which wraps to 4 and ends as 0, and 4294967295 ends as 429496728. The wrapped 0 is kept, while a
// written 0 is dropped.
const NetworksCase kNetworks[] = {
    {"one switch",
     "<network id='1'><platform position='3'>"
     "<switch id='A1' slot_base='5'/></platform></network>",
     "1{3[A1:5]}", "5>1/3/A1"},
    {"id missing",
     "<network><platform position='1'><switch id='A' slot_base='5'/>"
     "</platform></network>",
     "", ""},
    {"id empty", "<network id=''><platform position='1'/></network>", "", ""},
    {"id 12x",
     "<network id='12x'><platform position='1'><switch id='A' slot_base='5'/>"
     "</platform></network>",
     "", ""},
    {"id 7 and a space", "<network id='7 '/>", "", ""},
    {"id too large", "<network id='4294967296'/>", "", ""},
    {"id in capitals", "<network ID='1'/>", "", ""},
    {"id after spaces", "<network id='  7'/>", "7{}", ""},
    {"id with plus", "<network id='+7'/>", "7{}", ""},
    {"id -1", "<network id='-1'/>", "4294967295{}", ""},
    {"id 0", "<network id='0'/>", "0{}", ""},
    {"names in any case",
     "<NETWORK id='1'><Platform position='1'><SWITCH id='A' slot_base='1'/>"
     "</Platform></NETWORK>",
     "1{1[A:1]}", "1>1/1/A"},
    {"position 3abc", "<network id='1'><platform position='3abc'/></network>",
     "1{3[]}", ""},
    {"position 0",
     "<network id='1'><platform position='0'><switch id='A' slot_base='5'/>"
     "</platform></network>",
     "1{}", ""},
    {"position abc",
     "<network id='1'><platform position='abc'><switch id='A' slot_base='5'/>"
     "</platform></network>",
     "1{}", ""},
    {"position missing",
     "<network id='1'><platform><switch id='A' slot_base='5'/></platform>"
     "</network>",
     "1{}", ""},
    {"position too large",
     "<network id='1'><platform position='99999999999'/></network>",
     "1{4294967295[]}", ""},
    {"slot bases",
     "<network id='1'><platform position='1'>"
     "<switch id='a' slot_base='12x'/><switch id='b' slot_base='0'/>"
     "<switch id='c' slot_base='abc'/><switch id='d'/>"
     "<switch id='e' slot_base=''/><switch id='f' slot_base='429496730'/>"
     "<switch id='g' slot_base='-1'/><switch slot_base='3'/>"
     "</platform></network>",
     "1{1[:3,a:12,f:0,g:429496728]}",
     "0>1/1/f 3>1/1/ 12>1/1/a 429496728>1/1/g"},
    {"switch names are exact, the first stays",
     "<network id='1'><platform position='1'><switch id='A1' slot_base='5'/>"
     "<switch id='A1' slot_base='6'/><switch id='a1' slot_base='7'/>"
     "</platform></network>",
     "1{1[A1:5,a1:7]}", "5>1/1/A1 7>1/1/a1"},
    {"a rejected switch never takes an index",
     "<network id='1'><platform position='1'><switch id='A' slot_base='5'/>"
     "<switch id='A' slot_base='6'/></platform><platform position='2'>"
     "<switch id='B' slot_base='6'/></platform></network>",
     "1{1[A:5] 2[B:6]}", "5>1/1/A 6>1/2/B"},
    {"an index names the first switch of the document",
     "<network id='1'><platform position='5'><switch id='A' slot_base='9'/>"
     "</platform><platform position='1'><switch id='B' slot_base='9'/>"
     "</platform></network>",
     "1{1[B:9] 5[A:9]}", "9>1/5/A"},
    {"a platform at a taken position is discarded with its switches",
     "<network id='1'>"
     "<platform position='1'><switch id='A' slot_base='5'/></platform>"
     "<platform position='1'><switch id='B' slot_base='6'/>"
     "<switch id='C' slot_base='5'/><switch id='E' slot_base='8'/></platform>"
     "<platform position='2'><switch id='D' slot_base='6'/></platform>"
     "</network>",
     "1{1[A:5] 2[D:6]}", "5>1/1/A 6>1/2/D"},
    {"a network with a taken id is discarded with everything in it",
     "<network id='1'><platform position='1'><switch id='A' slot_base='5'/>"
     "</platform></network>"
     "<network id='1'><platform position='1'><switch id='B' slot_base='7'/>"
     "</platform><platform position='2'><switch id='C' slot_base='5'/>"
     "<switch id='F' slot_base='8'/></platform>"
     "<platform_groups><group name='g' platforms='1-2'/></platform_groups>"
     "</network>"
     "<network id='2'><platform position='1'><switch id='D' slot_base='7'/>"
     "</platform></network>",
     "1{1[A:5]} 2{1[D:7]}", "5>1/1/A 7>2/1/D"},
    {"a discarded platform inside a discarded network",
     "<network id='1'/>"
     "<network id='1'><platform position='1'><switch id='A' slot_base='5'/>"
     "</platform><platform position='1'><switch id='B' slot_base='6'/>"
     "</platform></network>"
     "<network id='2'><platform position='1'><switch id='C' slot_base='6'/>"
     "<switch id='D' slot_base='5'/></platform></network>",
     "1{} 2{1[C:6,D:5]}", "5>2/1/D 6>2/1/C"},
    {"iteration follows the keys, not the document",
     "<network id='5'/><network id='1'><platform position='5'/>"
     "<platform position='1'><switch id='b' slot_base='1'/>"
     "<switch id='B' slot_base='3'/><switch id='a' slot_base='2'/>"
     "</platform><platform position='3'/></network><network id='3'/>",
     "1{1[B:3,a:2,b:1] 3[] 5[]} 3{} 5{}", "1>1/1/b 2>1/1/a 3>1/1/B"},
    {"other elements and text are passed over",
     "text<network id='1'>x<foo/><platform position='1'><bar/>"
     "<switch id='A' slot_base='1'><baz/></switch></platform></network>"
     "<other id='2'/>",
     "1{1[A:1]}", "1>1/1/A"},
};

// The rows on duplicates pin down when an index is claimed. In the row with a taken position,
// switches B and E are discarded with their platform, so index 6 is free again for D and index 8
// names nothing. A discarded network gives back its indexes in the same way: 7 goes to switch D of
// network 2.
TEST_F(ConfigurationTest, NetworksPlatformsAndSwitches) {
  for (const NetworksCase& c : kNetworks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LoadNetworks(c.body));
    EXPECT_EQ(c.model, Model(config));
    // Needed besides the model, because the tree alone cannot tell who owns a shared index. With
    // index 9 on platforms 5 and 1 in that order, the tree shows both switches, and the table must
    // say "9>1/5/A": document order decides, not the order of positions.
    EXPECT_EQ(c.lookup, Lookup(config));
  }
}

// The second network differs in name and leaves the two flags at their defaults. Merging it into
// the first would show as "Second", not read-only or shown on MVP.
TEST_F(ConfigurationTest, FirstNetworkOfAnIdKeepsItsOwnAttributes) {
  ASSERT_TRUE(
      LoadNetworks("<network id='1' name='First' readonly='true' mvp='0'/>"
                   "<network id='1' name='Second'/>"));
  ASSERT_NE(nullptr, NetworkOf(1));
  EXPECT_EQ("First", NetworkOf(1)->GetName());
  EXPECT_TRUE(NetworkOf(1)->IsReadOnly());
  EXPECT_FALSE(NetworkOf(1)->ShowOnMvp());
}

TEST_F(ConfigurationTest, ReadOnlyAndMvpFlags) {
  struct Case {
    const char* attributes;
    bool readOnly;
    bool mvp;
  };
  // The two flags have different defaults and compare the exact text: readonly is true for "true"
  // alone, and mvp is true when the attribute is absent or is exactly "1". Hence mvp='true' and
  // mvp=' 1' both turn it off. Attribute names are case-sensitive, so MVP='0' counts as absent and
  // leaves the flag on.
  const Case cases[] = {
      {"", false, true},
      {"readonly='true'", true, true},
      {"readonly='TRUE'", false, true},
      {"readonly='True'", false, true},
      {"readonly='1'", false, true},
      {"readonly='yes'", false, true},
      {"readonly=''", false, true},
      {"mvp='1'", false, true},
      {"mvp='0'", false, false},
      {"mvp='true'", false, false},
      {"mvp=''", false, false},
      {"mvp=' 1'", false, false},
      {"MVP='0'", false, true},
      {"READONLY='true'", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_TRUE(
        LoadNetworks(std::string("<network id='1' ") + c.attributes + "/>"));
    ASSERT_NE(nullptr, NetworkOf(1));
    EXPECT_EQ(c.readOnly, NetworkOf(1)->IsReadOnly());
    EXPECT_EQ(c.mvp, NetworkOf(1)->ShowOnMvp());
  }
}

// Platform 2 and network 2 write their attributes in other letter case. Element names ignore case
// but attribute names do not, so these values read as empty while the elements themselves are
// kept.
TEST_F(ConfigurationTest, NamesAndTypesAsWritten) {
  ASSERT_TRUE(LoadNetworks(
      "<network id='1' name='P 1'><platform name='Nacka' type='FM' "
      "position='1'/><platform Name='x' TYPE='y' position='2'/></network>"
      "<network id='2' Name='x'/>"));
  const Network* one = NetworkOf(1);
  ASSERT_NE(nullptr, one);
  EXPECT_EQ("P 1", one->GetName());
  EXPECT_EQ("Nacka", one->FindPlatform(1)->second->GetName());
  EXPECT_EQ("FM", one->FindPlatform(1)->second->GetType());
  EXPECT_EQ("", one->FindPlatform(2)->second->GetName());
  EXPECT_EQ("", one->FindPlatform(2)->second->GetType());
  EXPECT_EQ("", NetworkOf(2)->GetName());
}

TEST_F(ConfigurationTest, SwitchStateStartsFreshOnEveryLoad) {
  const std::string body =
      "<network id='1'><platform position='1'><switch id='A' slot_base='5'/>"
      "</platform></network>";
  ASSERT_TRUE(LoadNetworks(body));
  Switch* sw = config.FindSwitch(5)->second;
  // A new switch reports source -1. The test then changes the source, the PIN and the selection,
  // so that each has something to lose in the reload.
  EXPECT_EQ(-1, sw->GetSource());
  sw->SetSource(3);
  NetworkOf(1)->SetPin("abc");
  NetworkOf(1)->SelectAllPlatforms(true);
  ASSERT_TRUE(LoadNetworks(body));
  // Looks the switch up again instead of using sw, which belongs to the model that the second load
  // replaced.
  EXPECT_EQ(-1, config.FindSwitch(5)->second->GetSource());
  EXPECT_EQ("", NetworkOf(1)->GetPin());
  EXPECT_FALSE(NetworkOf(1)->GetPlatformSelected(1));
}

// Runs over the network's platforms and asks for each whether the group holds it, so the positions
// come out in ascending order whatever order the group's own set has. An unknown group also gives
// an empty list; a test that must tell the two apart has to call FindGroup.
std::vector<unsigned long> Members(const Network& network,
                                   const wxString& group) {
  std::vector<unsigned long> positions;
  const Network::GroupMap::const_iterator found = network.FindGroup(group);
  if (found == network.GetGroupsEnd()) return positions;
  for (Network::PlatformMap::const_iterator p = network.GetPlatformsBegin();
       p != network.GetPlatformsEnd(); ++p) {
    if (found->second.platforms.count(p->second)) positions.push_back(p->first);
  }
  return positions;
}

// The first group list stands before the platforms it names, so group members have to be resolved
// after all platforms of the network are known. Two platform_groups elements in one network are
// both read, unlike repeated top-level sections.
TEST_F(ConfigurationTest, GroupsSeeEveryPlatformOfTheirNetwork) {
  ASSERT_TRUE(LoadNetworks(
      "<network id='1'>"
      "<platform_groups><group name='Early' panel='P1' platforms='1,3-5'/>"
      "</platform_groups>"
      "<platform position='1'/><platform position='2'/>"
      "<platform position='4'/>"
      "<Platform_Groups a='1'>"
      "<GROUP name='Caps' platforms='2'/>"
      "<Group Name='x' platforms='1'/>"
      "<group name='Early' panel='P2' platforms='2'/>"
      "<group name='Empty' panel=''/>"
      "<other name='Other'/>"
      "</Platform_Groups>"
      "</network>"
      "<network id='2'><platform position='1'/>"
      "<platform_groups><group name='All' platforms='0-4294967295'/>"
      "</platform_groups></network>"));
  const Network& one = *NetworkOf(1);
  // The list "1,3-5" names positions 1, 3, 4 and 5, but the network has 1, 2 and 4, which leaves 1
  // and 4. The later group of the same name, with platform 2 and panel P2, adds nothing.
  EXPECT_EQ((std::vector<unsigned long>{1, 4}), Members(one, "Early"));
  EXPECT_EQ("P1", one.FindGroup("Early")->second.panel);
  EXPECT_EQ((std::vector<unsigned long>{2}), Members(one, "Caps"));
  // A group without a panel attribute goes to panel "All". That differs from panel='', as group
  // "Empty" has.
  EXPECT_EQ("All", one.FindGroup("Caps")->second.panel);
  // The attribute Name does not count as name, so this group is stored under the empty name.
  EXPECT_EQ((std::vector<unsigned long>{1}), Members(one, ""));
  EXPECT_EQ((std::vector<unsigned long>{}), Members(one, "Empty"));
  EXPECT_TRUE(one.FindGroup("Other") == one.GetGroupsEnd());
  // An empty panel name brings back the groups with an empty panel together with those on the
  // default panel; "Early", on P1, is left out.
  const wxArrayString blank = one.GetGroups("");
  EXPECT_EQ((std::vector<wxString>{"", "Caps", "Empty"}),
            std::vector<wxString>(blank.begin(), blank.end()));
  // The range spans all 32-bit numbers and still yields just the one platform that exists. Lists
  // of networks and masters refuse so wide a range, so the two kinds of list must not be treated
  // alike.
  EXPECT_EQ((std::vector<unsigned long>{1}), Members(*NetworkOf(2), "All"));
}

TEST_F(ConfigurationTest, GroupSelectionOfALoadedNetwork) {
  ASSERT_TRUE(LoadNetworks(
      "<network id='1'><platform position='1'><switch id='A' slot_base='5'/>"
      "</platform><platform position='2'><switch id='A' slot_base='7'/>"
      "<switch id='B' slot_base='5'/></platform>"
      "<platform_groups><group name='One' platforms='1'/></platform_groups>"
      "</network>"));
  Network* network = NetworkOf(1);
  // A switch of a platform in the group appears with its index, and one outside the group with its
  // index negated. "ALL" takes in both platforms and gives 5 and 7. Group "One" holds platform 1,
  // whose switch gives 5, while platform 2 gives -7 and -5. Because two switches share index 5,
  // both 5 and -5 are in the set.
  EXPECT_EQ((Network::SwitchIndexSet{5, 7}), network->GetGroupSelection("ALL"));
  EXPECT_EQ((Network::SwitchIndexSet{-7, -5, 5}),
            network->GetGroupSelection("One"));
  network->SelectGroup("One");
  EXPECT_TRUE(network->GetPlatformSelected(1));
  EXPECT_FALSE(network->GetPlatformSelected(2));
}

// The keys are joined with spaces; an empty string means that the source was rejected.
struct SourceIndexCase {
  const char* attributes;
  const char* keys;  // the source map's keys afterwards
};

// The index follows the rule of network ids: leading spaces and a sign are accepted, trailing
// characters and values past 32 bits are not. "-1" therefore becomes key 4294967295, and "0" is a
// valid index.
TEST_F(ConfigurationTest, SourceIndexIsReadStrictly) {
  const SourceIndexCase cases[] = {
      {"index='12'", "12"},  {"", ""},
      {"index=''", ""},      {"index='12a'", ""},
      {"index='12 '", ""},   {"index='4294967296'", ""},
      {"INDEX='12'", ""},    {"index='  12'", "12"},
      {"index='+12'", "12"}, {"index='-1'", "4294967295"},
      {"index='0'", "0"},
  };
  for (const SourceIndexCase& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_TRUE(Load(std::string("<k><sources><source name='S' ") +
                     c.attributes +
                     "><monitor id='m' index='3'/><exclude id='4'/>"
                     "</source></sources></k>"));
    std::vector<std::string> keys;
    for (Configuration::SourceMap::const_iterator s = config.GetSourcesBegin();
         s != config.GetSourcesEnd(); ++s) {
      // These checks run for accepted sources and show that the children were read with them. For
      // a rejected source the loop has nothing to visit, and the comparison of the keys below does
      // the work.
      EXPECT_EQ(s->first, s->second.GetIndex());
      EXPECT_EQ(3ul, s->second.GetMonitorIndex("m"));
      EXPECT_TRUE(s->second.IsNetworkExcluded(4));
      keys.push_back(Number(s->first));
    }
    EXPECT_EQ(c.keys, Join(keys));
  }
}

// Source 5 appears twice and the first one stays whole: neither monitor C nor exclusion 9 of the
// second is merged into it. Monitor indexes and exclusion ids are read leniently here, unlike the
// source's own index.
TEST_F(ConfigurationTest, SourcesMonitorsAndExclusions) {
  ASSERT_TRUE(Load(
      "<k><SOURCES><Source index='5' name='First' class='c'>"
      "<monitor id='A'/><MONITOR index='3'/><monitor id='A' index='9'/>"
      "<monitor id='B' index='4x'/>"
      "<exclude/><exclude id='7x'/><Exclude id='x'/><exclude id=''/>"
      "<level id='l' index='1'/><other/>"
      "</Source>"
      "<source index='5' name='Second' class='d'><monitor id='C' index='1'/>"
      "<exclude id='9'/></source>"
      "<source index='6' switch_type='audio'/>"
      "</SOURCES></k>"));
  Configuration::SourceMap::const_iterator five = config.FindSource(5);
  ASSERT_TRUE(five != config.GetSourcesEnd());
  const Source& source = five->second;
  EXPECT_EQ("First", source.GetName());
  EXPECT_EQ("c", source.GetClass());
  // The first monitor A has no index and counts as 0; the later one with index 9 does not replace
  // it.
  EXPECT_EQ(0ul, source.GetMonitorIndex("A"));
  // The monitor without an id is stored under the empty name.
  EXPECT_EQ(3ul, source.GetMonitorIndex(""));
  // "4x" reads as 4, up to the first character that is not a digit.
  EXPECT_EQ(4ul, source.GetMonitorIndex("B"));
  EXPECT_EQ(0ul, source.GetMonitorIndex("C"));
  // The missing id, "x" and the empty id all read as 0, and "7x" reads as 7. The duplicates fall
  // together, which leaves 0 and 7.
  EXPECT_EQ((std::vector<unsigned long>{0, 7}),
            std::vector<unsigned long>(source.GetExcludedBegin(),
                                       source.GetExcludedEnd()));
  ASSERT_TRUE(config.FindSource(6) != config.GetSourcesEnd());
  EXPECT_EQ("", config.FindSource(6)->second.GetName());
}

// Both source_classes elements inside the one configuration section are read. For a class named
// twice the first colour stays: "studio" keeps #111111 and not #999999. Colours are passed on as
// written, without a check that they are colours.
TEST_F(ConfigurationTest, SourceNamesAndColours) {
  ASSERT_TRUE(
      Load("<k><configuration><source_classes>"
           "<class name='studio' colour='#111111'/><class colour='#222222'/>"
           "</source_classes><other/><Source_Classes>"
           "<CLASS name='Line' colour='#333333'/>"
           "<class name='studio' colour='#999999'/><class name='bare'/>"
           "<class name='raw' colour='not a colour'/>"
           "</Source_Classes></configuration>"
           "<sources><source index='1' name='One' class='studio'/>"
           "<source index='2'/>"
           "<source index='3' name='Three' class='line'/>"
           "<source index='4' name='Four' class='bare'/>"
           "<source index='5' name='Five' class='raw'/>"
           "<source index='4294967295' name='Minus one' class='Line'/>"
           "<source index='4294967294' name='Minus two' class='studio'/>"
           "</sources></k>"));
  struct Case {
    int index;
    const char* name;
    const char* colour;
  };
  // The index is a signed int here while sources are stored under 32-bit unsigned keys. -1 reaches
  // the source stored as 4294967295. -2 gives a fixed answer, an empty name and black, even though
  // the file defines source 4294967294. An index without a source gives "ERROR" in #aa0000,
  // whereas a source whose class is unknown gives #777575, and a class without a colour gives an
  // empty string.
  const Case cases[] = {
      {1, "One", "#111111"},
      {2, "", "#222222"},       // no class: the class without a name
      {3, "Three", "#777575"},  // class names are case-sensitive
      {4, "Four", ""},
      {5, "Five", "not a colour"},
      {6, "ERROR", "#aa0000"},
      {0, "ERROR", "#aa0000"},
      {-1, "Minus one", "#333333"},
      {-2, "", "#000000"},
      {-3, "ERROR", "#aa0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.name, config.GetSourceName(c.index));
    EXPECT_EQ(c.colour, config.GetSourceColour(c.index));
  }
}

// -1 has no fixed answer of its own: without a source 4294967295 it is treated like any missing
// index. -2 behaves differently, as the table above shows.
TEST_F(ConfigurationTest, MinusOneIsAnErrorWithoutItsSource) {
  ASSERT_TRUE(Load("<k><sources><source index='1'/></sources></k>"));
  EXPECT_EQ("ERROR", config.GetSourceName(-1));
  EXPECT_EQ("#aa0000", config.GetSourceColour(-1));
  EXPECT_EQ("#777575", config.GetSourceColour(1));  // no class table entry
}

// Classes add up over the loads and the first definition wins across files too. After both files
// the table holds A from the first with #a1, B from the first and C from the second, while source
// 1 has gone with the file that defined it.
TEST_F(ConfigurationTest, ClassesOfEveryLoadStaySourcesDoNot) {
  const std::string first =
      "<k><configuration><source_classes><class name='A' colour='#a1'/>"
      "<class name='B' colour='#b1'/></source_classes></configuration>"
      "<sources><source index='1' class='A'/></sources></k>";
  const std::string second =
      "<k><configuration><source_classes><class name='A' colour='#a2'/>"
      "<class name='C' colour='#c2'/></source_classes></configuration>"
      "<sources><source index='2' class='A'/><source index='3' class='B'/>"
      "<source index='4' class='C'/><source index='5'/></sources></k>";
  ASSERT_TRUE(Load(first, 1));
  EXPECT_EQ("#a1", config.GetSourceColour(1));
  ASSERT_TRUE(Load(second, 2));
  EXPECT_TRUE(config.FindSource(1) == config.GetSourcesEnd());
  EXPECT_EQ("ERROR", config.GetSourceName(1));
  EXPECT_EQ("#a1", config.GetSourceColour(2));
  EXPECT_EQ("#b1", config.GetSourceColour(3));
  EXPECT_EQ("#c2", config.GetSourceColour(4));
  EXPECT_EQ("#777575", config.GetSourceColour(5));
  // A failed load keeps them too.
  EXPECT_FALSE(config.LoadConfiguration(3));
  // Loads the second file again after the failure. If the failed load had dropped the classes, A
  // would now take its colour from this file and read #a2.
  ASSERT_TRUE(Load(second, 2));
  EXPECT_EQ("#a1", config.GetSourceColour(2));
}

// Mixes valid entries with ones that must be dropped: a repeated workstation 4, one without an id,
// one with id "4a", and inside workstation 4 a second platform of type A. The three master lists
// stand apart on purpose, since their contents add up: 1-2 and 5 are taken, the full 32-bit range
// is too wide and 2-1 is reversed, which leaves 1, 2 and 5.
const char kWorkstations[] =
    "<k><workstations>"
    "<master_workstations>1-2</master_workstations>"
    "<workstation id='4'><networks>3,1</networks>"
    "<platform type='A'><source id='x' index='1'/><source id='x' index='2'/>"
    "<source id='y' index='bad'/><source index='7'/><Source id='s' index=' 8'/>"
    "</platform>"
    "<platform type='A'><source id='z' index='3'/></platform>"
    "<platform><source id='e' index='5'/></platform>"
    "<TOLVAN foo='1'>text</TOLVAN></workstation>"
    "<workstation id='4'><networks>9</networks><tolvan/></workstation>"
    "<workstation><networks>1</networks></workstation>"
    "<workstation id='4a'/>"
    "<Workstation id='6'><networks>1</networks><NETWORKS>2,2</NETWORKS>"
    "<platform type='B'/><other/></Workstation>"
    "<MASTER_WORKSTATIONS>5</MASTER_WORKSTATIONS>"
    "<workstation id='7'><networks>\n  1,\n  2\n</networks></workstation>"
    "<workstation id='8'><networks/></workstation>"
    "<master_workstations>0-4294967295,2-1</master_workstations>"
    "</workstations>"
    "<crash_platform><source id='T' index='99'/><source id='T' index='98'/>"
    "<source id='U' index='x'/><source id='V' index='123456'/><other/>"
    "</crash_platform></k>";

typedef std::vector<std::pair<wxString, unsigned long>> Entries;

// Copies the map's entries into a vector in iteration order, so that one comparison checks names,
// indexes, order and the absence of anything extra.
Entries SourcesOf(const SourcePlatform& platform) {
  return Entries(platform.GetSourceBegin(), platform.GetSourceEnd());
}

TEST_F(ConfigurationTest, Workstations) {
  ASSERT_TRUE(Load(kWorkstations));
  std::vector<unsigned long> ids;
  for (Configuration::WorkstationMap::const_iterator w =
           config.GetWorkstationsBegin();
       w != config.GetWorkstationsEnd(); ++w) {
    EXPECT_EQ(w->first, w->second->GetId());
    ids.push_back(w->first);
  }
  EXPECT_EQ((std::vector<unsigned long>{4, 6, 7, 8}), ids);

  const Workstation& four = *WorkstationOf(4);
  // The list "3,1" comes back sorted, and the repeated workstation 4 with network 9 has not
  // touched it.
  EXPECT_EQ("1,3", four.GetNetworkString());
  // Follows from the TOLVAN element, matched in any case; its attribute and text make no
  // difference. Workstation 6 lacks the element and is not remote.
  EXPECT_TRUE(four.IsRemote());
  Workstation::SourcePlatformMap::const_iterator a =
      four.GetSourcePlatform("A");
  ASSERT_TRUE(a != four.GetSourcePlatformEnd());
  // The second x does not replace the first, y is dropped for its unreadable index, and " 8"
  // passes with its leading space. The source without an id is kept under the empty name. There is
  // no z, because the second platform of type A was discarded whole.
  EXPECT_EQ((Entries{{"", 7}, {"s", 8}, {"x", 1}}), SourcesOf(*a->second));
  // The type serves as the key in the workstation's map and is not stored in the platform, so the
  // platform itself still reports id 0 and an empty type.
  EXPECT_EQ(0ul, a->second->GetId());
  EXPECT_EQ("", a->second->GetType());
  ASSERT_TRUE(four.GetSourcePlatform("") != four.GetSourcePlatformEnd());
  EXPECT_EQ((Entries{{"e", 5}}),
            SourcesOf(*four.GetSourcePlatform("")->second));

  const Workstation& six = *WorkstationOf(6);
  // Two networks elements do not add up: the second replaces the first, so network 1 is gone, and
  // "2,2" shrinks to a single 2. Master lists work the other way and accumulate.
  EXPECT_EQ("2", six.GetNetworkString());
  EXPECT_FALSE(six.IsRemote());
  ASSERT_TRUE(six.GetSourcePlatform("B") != six.GetSourcePlatformEnd());
  EXPECT_EQ(Entries{}, SourcesOf(*six.GetSourcePlatform("B")->second));

  // The line break after the last item makes it unreadable.
  EXPECT_EQ("1", WorkstationOf(7)->GetNetworkString());
  EXPECT_EQ("", WorkstationOf(8)->GetNetworkString());
}

TEST_F(ConfigurationTest, MasterWorkstations) {
  ASSERT_TRUE(Load(kWorkstations));
  struct Case {
    unsigned long id;
    bool master;
  };
  const Case cases[] = {
      {0, false}, {1, true}, {2, true},  {3, false},
      {4, false}, {5, true}, {6, false}, {4294967295ul, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.master, config.IsWorkstationMaster(c.id)) << c.id;
  }
  // Adds to the masters of the file without clearing them. "3 " is refused for its trailing space,
  // while the items around it are still taken. The last range ends at the highest 32-bit number,
  // where a counter that steps past the end would wrap to 0 instead of stopping.
  config.AddMasterWorkstationRange("9,3 ,4294967294-4294967295");
  EXPECT_TRUE(config.IsWorkstationMaster(1));
  EXPECT_TRUE(config.IsWorkstationMaster(9));
  EXPECT_FALSE(config.IsWorkstationMaster(3));
  EXPECT_TRUE(config.IsWorkstationMaster(4294967295ul));
  // The whole list also proves what is not there: 3 from the bad item and everything from the
  // refused full range.
  const std::vector<unsigned long> all(config.GetMasterWorkstationsBegin(),
                                       config.GetMasterWorkstationsEnd());
  EXPECT_EQ(
      (std::vector<unsigned long>{1, 2, 5, 9, 4294967294ul, 4294967295ul}),
      all);
}

TEST_F(ConfigurationTest, CrashPlatform) {
  ASSERT_TRUE(Load(kWorkstations));
  const SourcePlatform* crash = config.GetCrashPlatform();
  ASSERT_NE(nullptr, crash);
  // The first T stays with 99, and U is missing because its index is no number.
  EXPECT_EQ((Entries{{"T", 99}, {"V", 123456}}), SourcesOf(*crash));
  EXPECT_EQ(0ul, crash->GetId());
  EXPECT_EQ("", crash->GetName());

  // The first section wins even though its single source is unusable, so source a of the second
  // section must not appear. The platform exists but is empty, which callers must tell apart from
  // having none.
  ASSERT_TRUE(
      Load("<k><CRASH_PLATFORM><source index='x'/></CRASH_PLATFORM>"
           "<crash_platform><source id='a' index='1'/>"
           "</crash_platform></k>"));
  ASSERT_NE(nullptr, config.GetCrashPlatform());
  EXPECT_EQ(Entries{}, SourcesOf(*config.GetCrashPlatform()));

  // A file without the section leaves no platform behind from the load before, so GetCrashPlatform
  // may return null after a successful load.
  ASSERT_TRUE(Load("<k><networks/></k>"));
  EXPECT_EQ(nullptr, config.GetCrashPlatform());
}

// Each report reads as line, element, attribute with its value where there is one, and reason. The
// name before "=" is empty when the bad item stands in an element's text, as in "4 networks ='x'".
struct ReportCase {
  const char* name;
  const char* body;  // the root's content; its first line is line 2
  std::vector<std::string> reports;
};

// Reports come in the order the loader finds them, which is not strictly the order of the text. In
// the groups row only platform 1 exists: 7 and 2-9 are reported first as unknown references, and
// the unreadable items x, 5-3 and 1- follow. The second group g is reported once as a duplicate,
// and its own bad list brings no further report.
const ReportCase kReports[] = {
    {"clean",
     "<networks>\n<network id='1' name='n' readonly='true' mvp='1'>\n"
     "<platform name='p' type='FM' position='1'>\n"
     "<switch id='A' slot_base='1'/>\n</platform>\n</network>\n"
     "</networks>",
     {}},
    {"network id",
     "<networks>\n<network id='12x'/>\n<network/>\n</networks>",
     {"3 network id='12x' NOT_A_NUMBER", "4 network id='' NOT_A_NUMBER"}},
    {"zero position and slot base",
     "<networks><network id='1'>\n<platform position='abc'/>\n"
     "<platform position='1'>\n<switch id='A' slot_base='0'/>\n"
     "<switch id='B'/>\n</platform></network></networks>",
     {"3 platform position='abc' ZERO", "5 switch slot_base='0' ZERO",
      "6 switch slot_base='' ZERO"}},
    {"duplicates and a taken index",
     "<networks>\n<network id='1'>\n<platform position='1'>\n"
     "<switch id='A' slot_base='5'/>\n<switch id='A' slot_base='6'/>\n"
     "<switch id='B' slot_base='5'/>\n</platform>\n"
     "<platform position='1'/>\n</network>\n<network id='1'/>\n</networks>",
     {"6 switch id='A' DUPLICATE", "7 switch slot_base='5' INDEX_TAKEN",
      "9 platform position='1' DUPLICATE", "11 network id='1' DUPLICATE"}},
    {"unknown elements, not text or comments",
     "<foo/>\n<networks>text<!-- c -->\n<net/>\n<network id='1'>\n<plat/>\n"
     "<platform position='1'>\n<sw/>\n<switch id='A' slot_base='1'>\n<x/>\n"
     "</switch></platform></network></networks>",
     {"2 foo UNKNOWN_ELEMENT", "4 net UNKNOWN_ELEMENT",
      "6 plat UNKNOWN_ELEMENT", "8 sw UNKNOWN_ELEMENT",
      "10 x UNKNOWN_ELEMENT"}},
    {"unknown attributes",
     "<networks>\n<network id='1' ID='2'>\n<platform position='1' pos='1'>\n"
     "<switch id='A' slot_base='1' slot='2'/>\n</platform></network>\n"
     "</networks>",
     {"3 network ID='2' UNKNOWN_ATTRIBUTE",
      "4 platform pos='1' UNKNOWN_ATTRIBUTE",
      "5 switch slot='2' UNKNOWN_ATTRIBUTE"}},
    {"a second section",
     "<networks/>\n<Networks/>",
     {"3 Networks DUPLICATE_SECTION"}},
    {"groups",
     "<networks><network id='1'><platform position='1'/>\n"
     "<platform_groups>\n"
     "<group name='g' panel='P' platforms='1,x,5-3,7,2-9,1-'/>\n"
     "<group name='g' platforms='x'/>\n<grp/>\n<group Name='h'/>\n"
     "</platform_groups></network></networks>",
     {"4 group platforms='7' UNKNOWN_REFERENCE",
      "4 group platforms='2-9' UNKNOWN_REFERENCE",
      "4 group platforms='x' LIST_ITEM_NOT_A_NUMBER",
      "4 group platforms='5-3' LIST_RANGE_REVERSED",
      "4 group platforms='1-' LIST_ITEM_BAD_LAST", "5 group name='g' DUPLICATE",
      "6 grp UNKNOWN_ELEMENT", "7 group Name='h' UNKNOWN_ATTRIBUTE"}},
    {"source classes",
     "<configuration>\n<source_classes>\n<class name='a' colour='#1'/>\n"
     "<class name='a' colour='#1'/>\n<class name='b' color='#2'/>\n"
     "<colour/>\n</source_classes>\n<classes/>\n</configuration>",
     {"5 class name='a' DUPLICATE", "6 class color='#2' UNKNOWN_ATTRIBUTE",
      "7 colour UNKNOWN_ELEMENT", "9 classes UNKNOWN_ELEMENT"}},
    {"sources",
     "<sources>\n<source index='1' name='n' class='c' switch_type='t'>\n"
     "<monitor id='m' index='1'/>\n<monitor id='m' index='2'/>\n"
     "<level id='l' index='1' gain='2'/>\n<exclude id='1' all='yes'/>\n"
     "<mon/>\n</source>\n<source index='1'/>\n<source index='x'/>\n"
     "<source/>\n<src/>\n</sources>",
     {"5 monitor id='m' DUPLICATE", "6 level gain='2' UNKNOWN_ATTRIBUTE",
      "7 exclude all='yes' UNKNOWN_ATTRIBUTE", "8 mon UNKNOWN_ELEMENT",
      "10 source index='1' DUPLICATE", "11 source index='x' NOT_A_NUMBER",
      "12 source index='' NOT_A_NUMBER", "13 src UNKNOWN_ELEMENT"}},
    {"workstations",
     "<workstations>\n<workstation id='1'>\n<networks>1,x,0-70000</networks>\n"
     "<platform type='A'>\n<source id='s' index='1'/>\n"
     "<source id='s' index='2'/>\n<source id='t' index='y'/>\n"
     "<src/>\n</platform>\n<platform type='A'/>\n<tolvan on='1'/>\n"
     "<remote/>\n</workstation>\n<workstation id='1'/>\n"
     "<workstation id='a'/>\n<master_workstations>2-1,3</master_workstations>\n"
     "<masters/>\n</workstations>",
     {"4 networks ='x' LIST_ITEM_NOT_A_NUMBER",
      "4 networks ='0-70000' LIST_RANGE_TOO_WIDE", "7 source id='s' DUPLICATE",
      "8 source index='y' NOT_A_NUMBER", "9 src UNKNOWN_ELEMENT",
      "11 platform type='A' DUPLICATE", "12 tolvan on='1' UNKNOWN_ATTRIBUTE",
      "13 remote UNKNOWN_ELEMENT", "15 workstation id='1' DUPLICATE",
      "16 workstation id='a' NOT_A_NUMBER",
      "17 master_workstations ='2-1' LIST_RANGE_REVERSED",
      "18 masters UNKNOWN_ELEMENT"}},
    {"crash platform",
     "<crash_platform kind='x'>\n<source id='a' index='1'/>\n"
     "<source id='a' index='2'/>\n<source index=''/>\n<spare/>\n"
     "</crash_platform>",
     {"2 crash_platform kind='x' UNKNOWN_ATTRIBUTE",
      "4 source id='a' DUPLICATE", "5 source index='' NOT_A_NUMBER",
      "6 spare UNKNOWN_ELEMENT"}},
};

TEST_F(ConfigurationTest, EverySkipIsReportedWithItsLine) {
  for (const ReportCase& c : kReports) {
    SCOPED_TRACE(c.name);
    // A new recorder for each row, so that Lines holds the reports of this load alone. The
    // configuration is shared, however, and keeps its source classes: a row that gives a class of
    // an earlier row another colour would get an extra report.
    LoadRecorder recorder;
    ASSERT_TRUE(Load(std::string("<k>\n") + c.body + "\n</k>"));
    EXPECT_EQ(c.reports, recorder.Lines());
  }
}

TEST_F(ConfigurationTest, ReportsNameTheLocalFile) {
  LoadRecorder recorder;
  ASSERT_TRUE(Load("<k><foo/></k>", 42));
  ASSERT_EQ(1u, recorder.skips.size());
  // The loader reports the path joined with "/", while File uses the platform's separator.
  // GetFullPath brings the reported name into the platform's form, so the comparison also holds on
  // Windows.
  EXPECT_EQ(dirs.local.File("kxziziziro_042.xml"),
            wxFileName(recorder.skips[0].file).GetFullPath());
}

// Within one file a repeated class is reported even if the colour is the same. Against a class
// kept from an earlier load only a different colour counts, or loading the same file twice would
// report each of its classes.
TEST_F(ConfigurationTest, AClassOfAnEarlierLoadIsReportedOnlyWhenItDiffers) {
  const std::string blue =
      "<k><configuration><source_classes><class name='a' colour='blue'/>"
      "</source_classes></configuration></k>";
  const std::string red =
      "<k><configuration><source_classes><class name='a' colour='red'/>"
      "</source_classes></configuration></k>";
  ASSERT_TRUE(Load(blue));
  // Created after the first load, so it sees the two repeated loads and not the one that defines
  // the class.
  LoadRecorder recorder;
  ASSERT_TRUE(Load(blue));
  EXPECT_EQ(std::vector<std::string>{}, recorder.Lines());
  ASSERT_TRUE(Load(red));
  // The report names the colour and not the class name, since the name is expected to come back
  // and the colour is what gets ignored.
  EXPECT_EQ(std::vector<std::string>{"1 class colour='red' DUPLICATE"},
            recorder.Lines());
}

TEST(ConfigurationSample, TheShippedFileLoadsCleanly) {
  // Must come before SetShareDirectory, because its constructor installs a share directory of its
  // own. The local directory stays the temporary one, so the download does not write into the
  // source tree.
  ConfigDirs dirs;
  ConfigServer::SetShareDirectory(SourcePath("examples/share"));
  // This test works on the shared object, not on one of its own as the fixture's tests do.
  Configuration* config = Configuration::Get();
  LoadRecorder recorder;
  ASSERT_TRUE(config->DownloadConfiguration(1));
  ASSERT_TRUE(config->LoadConfiguration(1));
  // Checked before the values below: an empty list means that the loader skipped nothing in the
  // sample, so a misspelt attribute or a duplicate added there fails here with its line.
  EXPECT_EQ(std::vector<std::string>{}, recorder.Lines());

  // Ties the test to the shipped sample: a network, platform or switch changed in examples/share
  // has to be changed here too.
  EXPECT_EQ(
      "1{1[A:101,B:102] 2[A:111,B:112] 3[A:121] 4[A:131]} "
      "2{1[A:201] 5[A:251]} 4{1[Local:401,Regional:402] 2[Local:411]}",
      Model(*config));
  const Network* p1 = config->FindNetwork(1)->second;
  const wxArrayString panel = p1->GetGroups("Panel1");
  EXPECT_EQ((std::vector<wxString>{"South", "Whole network"}),
            std::vector<wxString>(panel.begin(), panel.end()));
  EXPECT_TRUE(config->FindNetwork(2)->second->IsReadOnly());
  EXPECT_FALSE(config->FindNetwork(2)->second->ShowOnMvp());
  EXPECT_EQ("Studio 1", config->GetSourceName(1));
  EXPECT_EQ("#3c9a48", config->GetSourceColour(10));
  EXPECT_TRUE(config->FindSource(20)->second.IsNetworkExcluded(4));
  EXPECT_TRUE(config->FindWorkstation(7)->second->IsRemote());
  EXPECT_EQ("1,2,4", config->FindWorkstation(1)->second->GetNetworkString());
  EXPECT_TRUE(config->IsWorkstationMaster(2));
  EXPECT_FALSE(config->IsWorkstationMaster(7));
  ASSERT_NE(nullptr, config->GetCrashPlatform());
  EXPECT_EQ(99ul, config->GetCrashPlatform()->GetSource("TAPE")->second);
  // The shared object outlives the test, so its model is emptied here. The sample's source classes
  // stay in it, and a later test on the same object would still meet them.
  config->Clear();
}

}  // namespace
