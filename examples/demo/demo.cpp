// The usual start of an operator application: fetch the three configuration
// files of one configuration number from the configuration share into the
// local configuration directory, load them in order, and show the switching
// model that results.
//
//   kxz_demo SHARE LOCAL_DIR [NUMBER]
#include <cstdio>
#include <cstdlib>

#include <wx/init.h>

#include <kxzizizirolib.h>

namespace {

const char* Utf8(const wxString& text) {
  static wxScopedCharBuffer buffer;
  buffer = text.utf8_str();
  return buffer.data();
}

bool Step(const char* what, bool ok) {
  std::printf("%-34s %s\n", what, ok ? "ok" : "FAILED");
  return ok;
}

void PrintSwitching(const Configuration& config) {
  std::printf("\n%zu networks\n", config.GetNumberOfNetworks());
  for (auto n = config.GetNetworksBegin(); n != config.GetNetworksEnd(); ++n) {
    const Network* network = n->second;
    std::printf("network %lu \"%s\"%s\n", n->first, Utf8(network->GetName()),
                network->IsReadOnly() ? " (read-only)" : "");
    for (auto p = network->GetPlatformsBegin(); p != network->GetPlatformsEnd();
         ++p) {
      const Platform* platform = p->second;
      std::printf("  platform %lu \"%s\" type \"%s\"\n", p->first,
                  Utf8(platform->GetName()), Utf8(platform->GetType()));
      for (auto s = platform->GetSwitchBegin(); s != platform->GetSwitchEnd();
           ++s) {
        std::printf("    switch %-6s index %u slot %u\n", Utf8(s->first),
                    s->second->GetIndex(), s->second->GetSlot());
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kxz_demo SHARE LOCAL_DIR [NUMBER]\n");
    return 2;
  }
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  const unsigned long number = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;

  // The application sets up the client; the stand-in takes the directory.
  ConfigServer::SetShareDirectory(argv[1]);
  GetClient()->SetConfigPath(argv[2]);
  std::printf("configuration %03lu from %s into %s\n", number, argv[1], argv[2]);

  Configuration* switching = Configuration::Get();
  McrConfiguration* mcr = McrConfiguration::Get();
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  // The MCR file is checked against the switching model, so it comes second.
  // A failed download is no reason to stop: the load reads whatever local
  // copy an earlier download left.
  bool ok = Step("switching download", switching->DownloadConfiguration(number));
  ok = Step("switching load", switching->LoadConfiguration(number)) && ok;
  ok = Step("MCR download", mcr->DownloadConfiguration(number)) && ok;
  ok = Step("MCR load", mcr->LoadConfiguration(number)) && ok;
  ok = Step("chains download", chains->DownloadConfiguration(number)) && ok;
  ok = Step("chains load", chains->LoadConfiguration(number)) && ok;
  PrintSwitching(*switching);
  return ok ? 0 : 1;
}
