/// \file
/// kxzizizirolib: the switching, MCR panel and transmission-chain
/// configurations of the network-switching system, and the link of the
/// transmitter chains to the control-system client. Include this one header.

/// \mainpage
/// Three process-wide models, each downloaded and loaded by configuration
/// number: Configuration (networks, platforms, switches, sources,
/// workstations), McrConfiguration (the MCR panel, checked against the
/// first) and TxChainConfiguration (radio networks and platforms, watched
/// through the control-system client, GetClient()). Include
/// `<kxzizizirolib.h>`; it does not bring wx's `<wx/init.h>` or
/// `<wx/app.h>`, which a program that starts wx itself includes.
/// docs/writing-an-application.md walks through a whole program.
#ifndef KXZIZIZIROLIB_H
#define KXZIZIZIROLIB_H

// Settings and what the subsystems share
#include "common/ConfigServer.h"
#include "common/Export.h"
#include "common/FileFormat.h"
#include "common/LoadObserver.h"
#include "common/NameCase.h"
#include "common/NumberText.h"
#include "common/XmlFileParser.h"

// Control-system client
#include "csi/Client.h"

// Switching configuration
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"
#include "switching/md5.h"

// MCR panel configuration
#include "mcr/McrConfiguration.h"
#include "mcr/SourcePage.h"

// Transmission-chain monitoring
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

#endif  // KXZIZIZIROLIB_H
