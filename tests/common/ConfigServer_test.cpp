// Where a download reads the master copy: the configuration server's
// "Config" share of the set host, unless the application sets a share
// directory, which then wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/file.h>
#include <wx/filefn.h>

#include "LibraryState.h"
#include "TestFiles.h"
#include "common/ConfigServer.h"
#include "csi/CSIClient.h"
#include "switching/Configuration.h"

namespace {

const char kOther[] = "<kxziziziro><sources/></kxziziziro>\n";

class Share : public ::testing::Test {
 protected:
  LibraryState state_;
  TempDir local;
};

#if defined(_WIN32)

const char kMaster[] = "<kxziziziro><networks/></kxziziziro>\n";

// The host whose \\HOST\Config share the tests may write to. Under wine,
// scripts/wine-run.sh maps it to a scratch folder of the build.
wxString TestShareHost() {
  const char* host = std::getenv("KXZ_TEST_SHARE_HOST");
  return host ? wxString(host) : wxString();
}

TEST_F(Share, DefaultIsTheUncPathOfTheHostsConfigShare) {
  const wxString host = TestShareHost();
  ASSERT_FALSE(host.empty()) << "KXZ_TEST_SHARE_HOST names no share";
  ConfigServer::SetHost(host);
  const wxString share = "\\\\" + host + "\\Config";
  EXPECT_EQ(share, ConfigServer::GetShareDirectory());
  const wxString master = share + "\\kxziziziro_907.xml";
  {
    wxFile out;
    ASSERT_TRUE(out.Create(master, true));
    out.Write(kMaster, sizeof kMaster - 1);
  }

  GetClient()->SetConfigPath(local.Path());
  EXPECT_TRUE(Configuration::Get()->DownloadConfiguration(907));
  EXPECT_EQ(kMaster, local.Read("kxziziziro_907.xml"));

  // A share directory that the application sets wins over the UNC path.
  TempDir set;
  set.Write("kxziziziro_907.xml", kOther);
  ConfigServer::SetShareDirectory(set.Path());
  EXPECT_TRUE(Configuration::Get()->DownloadConfiguration(907));
  EXPECT_EQ(kOther, local.Read("kxziziziro_907.xml"));
  wxRemoveFile(master);
}

#else

TEST_F(Share, DefaultIsTheMountedConfigShareOfTheHost) {
  ConfigServer::SetHost("kxz-share-host");
  EXPECT_EQ(wxString("/mnt/kxz-share-host/Config"),
            ConfigServer::GetShareDirectory());
  // Nothing is mounted there: the download fails without a copy.
  GetClient()->SetConfigPath(local.Path());
  EXPECT_FALSE(Configuration::Get()->DownloadConfiguration(907));
  EXPECT_FALSE(wxFileExists(local.File("kxziziziro_907.xml")));

  TempDir set;
  set.Write("kxziziziro_907.xml", kOther);
  ConfigServer::SetShareDirectory(set.Path());
  EXPECT_TRUE(Configuration::Get()->DownloadConfiguration(907));
  EXPECT_EQ(kOther, local.Read("kxziziziro_907.xml"));
}

#endif

TEST(ConfigServer, DefaultsAndRestore) {
  EXPECT_EQ(wxString("nwsconfig"), ConfigServer::GetHost());
#if defined(_WIN32)
  EXPECT_EQ(wxString("\\\\nwsconfig\\Config"),
            ConfigServer::GetShareDirectory());
#else
  EXPECT_EQ(wxString("/mnt/nwsconfig/Config"),
            ConfigServer::GetShareDirectory());
#endif
  ConfigServer::SetHost("other");
  EXPECT_NE(wxNOT_FOUND, ConfigServer::GetShareDirectory().Find("other"));
  ConfigServer::SetShareDirectory("/srv/share");
  EXPECT_EQ(wxString("/srv/share"), ConfigServer::GetShareDirectory());
  ConfigServer::SetShareDirectory("");
  ConfigServer::SetHost("nwsconfig");
  EXPECT_EQ(wxString::npos, ConfigServer::GetShareDirectory().find("other"));
}

}  // namespace
