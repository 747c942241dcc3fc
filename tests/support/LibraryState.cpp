#include "LibraryState.h"

#include "common/ConfigServer.h"
#include "common/LoadObserver.h"
#include "csi/CSIClient.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

void LibraryState::Reset() {
  // The chains platforms end their registrations with the client as they
  // go, so the stores are emptied before the client forgets.
  TxChainConfiguration::Get()->Clear();
  McrConfiguration::Get()->Clear();
  Configuration::Get()->Clear();
  GetClient()->Reset();
  ConfigServer::SetHost("nwsconfig");
  ConfigServer::SetShareDirectory(wxString());
  LoadObserver::Install(nullptr);
}
