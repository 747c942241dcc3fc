#include <gtest/gtest.h>

#include <stdint.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include "CountingLog.h"
#include "FaultyFetch.h"
#include "LoadRecorder.h"
#include "TestFiles.h"
#include "common/ConfigFile.h"
#include "common/ConfigServer.h"
#include "common/LoadObserver.h"
#include "common/LoadReport.h"
#include "common/XmlRead.h"
#include "csi/CSIClient.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "txchain/TxChainConfiguration.h"

using kxz::ConfigFile;

namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  ConfigDirs dirs;
  CountingLog log_;
  LoadRecorder recorder_;
};

TEST(ConfigFileName, NumberHasAtLeastThreeDigits) {
  const struct {
    unsigned long number;
    const char* name;
  } cases[] = {
      {0, "kxziziziro_000.xml"},
      {7, "kxziziziro_007.xml"},
      {42, "kxziziziro_042.xml"},
      {1234, "kxziziziro_1234.xml"},
      {4294967295ul, "kxziziziro_4294967295.xml"},
      // Numbers are 32-bit: a wider unsigned long names its low 32 bits.
      {static_cast<unsigned long>(UINT64_C(4294967298)), "kxziziziro_002.xml"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wxString(c.name), ConfigFile("kxziziziro_", c.number).Name());
  }
  EXPECT_EQ(wxString("kxziziziro_mcr_007.xml"),
            ConfigFile("kxziziziro_mcr_", 7).Name());
}

// The download writes the copy that the load then reads, whatever the
// local directory; an empty one is the root for both, not the current
// directory for one of them.
TEST_F(ConfigFileTest, DownloadAndLoadNameTheSameLocalCopy) {
  const wxString directories[] = {dirs.local.Path(), wxString()};
  for (const wxString& directory : directories) {
    SCOPED_TRACE(directory);
    GetClient()->SetConfigPath(directory);
    const ConfigFile file("kxziziziro_chains_", 9);
    EXPECT_TRUE(
        wxFileName(file.DownloadPath()).SameAs(wxFileName(file.LoadPath())))
        << file.DownloadPath() << " and " << file.LoadPath();
  }
}

TEST_F(ConfigFileTest, DownloadCopiesTheMasterToTheLocalDirectory) {
  dirs.share.Write("kxziziziro_007.xml", "<a/>");
  ConfigFile file("kxziziziro_", 7);
  EXPECT_TRUE(file.Download());
  EXPECT_EQ("<a/>", dirs.local.Read("kxziziziro_007.xml"));
  // A second download replaces the copy.
  dirs.share.Write("kxziziziro_007.xml", "<b/>");
  EXPECT_TRUE(file.Download());
  EXPECT_EQ("<b/>", dirs.local.Read("kxziziziro_007.xml"));
  EXPECT_EQ(0, log_.messages);
  EXPECT_TRUE(recorder_.failures.empty());
  // The local copy is an ordinary file of the user, not a private,
  // hidden or temporary one: readable as the umask allows, or on Windows
  // with none of those attributes.
#if defined(_WIN32)
  const DWORD attributes = ::GetFileAttributesW(file.DownloadPath().wc_str());
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, attributes);
  EXPECT_EQ(0u,
            attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                          FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_SYSTEM));
#else
  const mode_t mask = umask(0);
  umask(mask);
  struct stat status;
  ASSERT_EQ(0, stat(file.DownloadPath().fn_str(), &status));
  EXPECT_EQ(0666u & ~mask, status.st_mode & 0777u);
#endif
}

TEST_F(ConfigFileTest, DownloadPassesOverTakenTemporaryNames) {
  dirs.share.Write("kxziziziro_007.xml", "<a/>");
  ConfigFile file("kxziziziro_", 7);
  {
    // Another download holds the first name.
    FaultyFetch fetch;
    fetch.FailAt(kxz::FileFetch::CREATE, 1, EEXIST);
    EXPECT_TRUE(file.Download());
    EXPECT_EQ(2, fetch.Calls(kxz::FileFetch::CREATE));
  }
  EXPECT_EQ("<a/>", dirs.local.Read("kxziziziro_007.xml"));

  // Every name the download would try is taken, by files of stopped
  // downloads: it gives up, and leaves the earlier copy and those files.
  const wxString prefix =
      wxString::Format("kxziziziro_007.xml.part%lu.",
                       static_cast<unsigned long>(wxGetProcessId()));
  for (int i = 0; i < 100; ++i) {
    dirs.local.Write(prefix + wxString::Format("%d", i), "left");
  }
  dirs.share.Write("kxziziziro_007.xml", "<b/>");
  EXPECT_FALSE(file.Download());
  EXPECT_EQ("<a/>", dirs.local.Read("kxziziziro_007.xml"));
  ASSERT_EQ(1u, recorder_.failures.size());
  EXPECT_EQ(LoadObserver::IO_ERROR, recorder_.failures[0].reason);
  EXPECT_EQ(EEXIST, recorder_.failures[0].error);
  wxArrayString left;
  wxDir::GetAllFiles(dirs.local.Path(), &left);
  EXPECT_EQ(101u, left.size());
  EXPECT_EQ(0, log_.messages);
}

TEST_F(ConfigFileTest, FailedDownloadsKeepTheEarlierCopyWhole) {
  const std::string earlier = "<config>earlier copy</config>";
  dirs.local.Write("kxziziziro_007.xml", earlier);
  ConfigFile file("kxziziziro_", 7);

  // The master copy is missing.
  EXPECT_FALSE(file.Download());
  EXPECT_EQ(earlier, dirs.local.Read("kxziziziro_007.xml"));

  // The share is unreachable.
  ConfigServer::SetShareDirectory(dirs.share.File("no-such-share"));
  dirs.share.Write("kxziziziro_007.xml", "<new/>");
  EXPECT_FALSE(file.Download());
  EXPECT_EQ(earlier, dirs.local.Read("kxziziziro_007.xml"));

  // The master copy is a directory, which cannot be read as a file.
  ConfigServer::SetShareDirectory(dirs.share.Path());
  wxMkdir(dirs.share.File("kxziziziro_008.xml"));
  dirs.local.Write("kxziziziro_008.xml", earlier);
  EXPECT_FALSE(ConfigFile("kxziziziro_", 8).Download());
  EXPECT_EQ(earlier, dirs.local.Read("kxziziziro_008.xml"));

  EXPECT_EQ(0, log_.messages);
  // No temporary file is left behind.
  wxArrayString left;
  wxDir::GetAllFiles(dirs.local.Path(), &left);
  EXPECT_EQ(2u, left.size());
}

TEST_F(ConfigFileTest, UnwritableLocalDirectoryFails) {
  dirs.share.Write("kxziziziro_007.xml", "<a/>");
  // A path below a regular file cannot be written, even by root.
  dirs.local.Write("plain", "x");
  GetClient()->SetConfigPath(dirs.local.File("plain"));
  EXPECT_FALSE(ConfigFile("kxziziziro_", 7).Download());
  GetClient()->SetConfigPath(dirs.local.File("missing-dir"));
  EXPECT_FALSE(ConfigFile("kxziziziro_", 7).Download());
  EXPECT_EQ(0, log_.messages);
}

TEST_F(ConfigFileTest, ParseNeedsAWellFormedDocumentWithARoot) {
  const struct {
    const char* content;  // null: no file at all
    bool ok;
  } cases[] = {
      {nullptr, false},
      {"", false},
      {"not xml", false},
      {"<a><b></a>", false},
      {"<?xml version=\"1.0\"?>", false},
      {"<root/>", true},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r n=\"\xe9\"/>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(missing)");
    const wxString local = dirs.local.File("kxziziziro_009.xml");
    if (wxFileExists(local)) wxRemoveFile(local);
    if (c.content) dirs.local.Write("kxziziziro_009.xml", c.content);
    wxXmlDocument doc;
    EXPECT_EQ(c.ok, ConfigFile("kxziziziro_", 9).Parse(&doc));
  }
  EXPECT_EQ(0, log_.messages);
}

TEST_F(ConfigFileTest, LaterSectionsOfANameAreReportedWithTheirLine) {
  dirs.local.Write("kxziziziro_001.xml",
                   "<r>\n<Networks/>\n<text/>\n<NETWORKS/>\n</r>");
  wxXmlDocument doc;
  ConfigFile file("kxziziziro_", 1);
  const kxz::LoadReport::FileScope reports(file.LoadPath());
  ASSERT_TRUE(file.Parse(&doc));
  wxXmlNode* section = kxz::XmlRead::FindSection(doc.GetRoot(), "networks");
  ASSERT_NE(nullptr, section);
  EXPECT_EQ(2, section->GetLineNumber());
  ASSERT_EQ(1u, recorder_.skips.size());
  EXPECT_EQ(LoadObserver::DUPLICATE_SECTION, recorder_.skips[0].reason);
  EXPECT_EQ(4, recorder_.skips[0].line);
  EXPECT_EQ(wxString("NETWORKS"), recorder_.skips[0].element);
  EXPECT_EQ(file.LoadPath(), recorder_.skips[0].file);
  // "text" is an element here, not the name of a text node.
  EXPECT_NE(nullptr, kxz::XmlRead::FindSection(doc.GetRoot(), "TEXT"));
}

// The file a report names is that of the load it comes from: none before or
// after a load, and the outer one again when a nested scope ends.
TEST_F(ConfigFileTest, ReportsNameTheFileOnlyWhileItLoads) {
  dirs.local.Write("kxziziziro_001.xml", "<r>\n<stray/>\n</r>");
  wxXmlDocument other;
  wxStringInputStream input("<x><y/></x>");
  ASSERT_TRUE(other.Load(input));
  kxz::LoadReport::UnknownChildren(other.GetRoot());
  const bool loaded = Configuration::Get()->LoadConfiguration(1);
  kxz::LoadReport::UnknownChildren(other.GetRoot());
  {
    const kxz::LoadReport::FileScope outer("outer.xml");
    {
      const kxz::LoadReport::FileScope inner("inner.xml");
      kxz::LoadReport::UnknownChildren(other.GetRoot());
    }
    kxz::LoadReport::UnknownChildren(other.GetRoot());
  }
  kxz::LoadReport::UnknownChildren(other.GetRoot());
  Configuration::Get()->Clear();
  EXPECT_TRUE(loaded);
  std::vector<wxString> files;
  for (const LoadObserver::Skip& skip : recorder_.skips) {
    files.push_back(skip.file);
  }
  const std::vector<wxString> expected = {
      "", ConfigFile("kxziziziro_", 1).LoadPath(), "", "inner.xml", "outer.xml",
      ""};
  EXPECT_EQ(expected, files);
}

// Takes the tree of every load, as a checker that reads each file beside its
// model does, and keeps what it needs of it.
class TreeTaker : public LoadObserver {
 public:
  struct Taken {
    wxString file;
    wxString root;
    int last_line;  // of the deepest last element: the tree came whole
  };
  std::vector<Taken> taken;

  void OnSkip(const Skip&) override {}
  void OnLoaded(const wxString& file, wxXmlDocument* document) override {
    wxXmlDocument kept;
    kept.SetDocumentNode(document->DetachDocumentNode());
    const wxXmlNode* node = kept.GetRoot();
    Taken t = {file, node ? node->GetName() : wxString(), 0};
    for (; node; node = node->GetChildren()) {
      while (node->GetNext()) node = node->GetNext();
      t.last_line = node->GetLineNumber();
    }
    taken.push_back(t);
  }
};

TEST_F(ConfigFileTest, AnObserverMayTakeTheTreeOfEachLoad) {
  dirs.local.Write("kxziziziro_001.xml",
                   "<sw>\n<networks>\n<network id='7' name='Seven'/>\n"
                   "<network id='8' name='Eight'/>\n</networks>\n</sw>");
  dirs.local.Write("kxziziziro_mcr_001.xml", "<mcr>\n<pages/>\n</mcr>");
  dirs.local.Write("kxziziziro_chains_001.xml", "<chains/>");
  dirs.local.Write("kxziziziro_002.xml", "<a><b></a>");
  TreeTaker taker;
  LoadObserver* previous = LoadObserver::Install(&taker);
  // A file that does not parse has no tree to give.
  EXPECT_FALSE(Configuration::Get()->LoadConfiguration(2));
  EXPECT_TRUE(taker.taken.empty());
  EXPECT_TRUE(Configuration::Get()->LoadConfiguration(1));
  EXPECT_TRUE(McrConfiguration::Get()->LoadConfiguration(1));
  TxChainConfiguration::Get()->Clear();
  EXPECT_TRUE(TxChainConfiguration::Get()->LoadConfiguration(1));
  LoadObserver::Install(previous);

  ASSERT_EQ(3u, taker.taken.size());
  const struct {
    const char* file;
    const char* root;
    int last_line;
  } expected[] = {
      {"kxziziziro_001.xml", "sw", 4},
      {"kxziziziro_mcr_001.xml", "mcr", 2},
      {"kxziziziro_chains_001.xml", "chains", 1},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].file);
    EXPECT_EQ(dirs.local.LoadedFile(expected[i].file), taker.taken[i].file);
    EXPECT_EQ(wxString(expected[i].root), taker.taken[i].root);
    EXPECT_EQ(expected[i].last_line, taker.taken[i].last_line);
  }
  // The model keeps nothing of the tree it was read from.
  Configuration* config = Configuration::Get();
  ASSERT_EQ(2u, config->GetNumberOfNetworks());
  EXPECT_EQ(wxString("Eight"), config->FindNetwork(8)->second->GetName());
  config->Clear();
  McrConfiguration::Get()->Clear();
  TxChainConfiguration::Get()->Clear();
}

}  // namespace
