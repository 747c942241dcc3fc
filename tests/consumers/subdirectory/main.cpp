// Loads the switching configuration of a share through the library built as
// a subdirectory; exits 0 when it holds a network.
//   consumer SHARE LOCAL_DIR
#include <cstdio>

#include <wx/init.h>

#include <kxzizizirolib.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  ConfigServer::SetShareDirectory(argv[1]);
  GetClient()->SetConfigPath(argv[2]);
  Configuration* config = Configuration::Get();
  const bool ok = config->DownloadConfiguration(1) &&
                  config->LoadConfiguration(1) &&
                  config->GetNumberOfNetworks() > 0;
  std::printf("consumer: %zu networks\n", config->GetNumberOfNetworks());
  return ok ? 0 : 1;
}
