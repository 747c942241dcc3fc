/*
 * Finds devices that two roles of a transmitter chain claim at once, where the role looked up
 * first takes the events and the other gets none. Run compares the two alarm devices of each
 * txrouter straight from the XML, then goes through the platforms of the loaded
 * TxChainConfiguration, whose devices Roles lists in lookup order. For that second part the XML
 * serves only to find line numbers, so the configuration must already be loaded from the same
 * file.
 */
#include "ChainCheck.h"
#include <kxzizizirolib.h>

#include <wx/xml/xml.h>

#include "FormatTable.h"
#include "ModelLocator.h"
#include "Numbers.h"
#include "XmlFile.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace kxtool {

namespace {

struct Role {
  const char* name;  // as a sentence names it
  const char* part;  // what stops changing when it loses its events
  unsigned long device;
  int group;  // roles of one group share a decoder, so sharing is fine
};

// Row order decides who wins in Run, and the two alarm roles must stay first because Run starts
// judging at index 2. Shelf P's two drivers share group 5 and may use one device, while shelf P
// and shelf Q (groups 5 and 6) on one device collide.
std::vector<Role> Roles(const kxRadioPlatform& platform) {
  const kxRadioPlatform::txshelf& shelf_p = platform.GetTxShelf(true);
  const kxRadioPlatform::txshelf& shelf_q = platform.GetTxShelf(false);
  const kxRadioPlatform::bcd_co& bcd_p = platform.GetBCD(true);
  const kxRadioPlatform::bcd_co& bcd_q = platform.GetBCD(false);
  // In the order in which a platform looks for the owner of an event.
  return {
      {"the alarm P device", "main/reserve P", platform.GetAlarmDevice(true),
       1},
      {"the alarm Q device", "main/reserve Q", platform.GetAlarmDevice(false),
       2},
      {"the DCS P driver", "DCS P", platform.GetDcs(true).driver, 3},
      {"the DCS Q driver", "DCS Q", platform.GetDcs(false).driver, 4},
      {"the shelf P revertive driver", "shelf P", shelf_p.driver[0], 5},
      {"the shelf P command driver", "shelf P", shelf_p.driver[1], 5},
      {"the shelf Q revertive driver", "shelf Q", shelf_q.driver[0], 6},
      {"the shelf Q command driver", "shelf Q", shelf_q.driver[1], 6},
      {"the BCD P revertive driver", "BCD P", bcd_p.revertive_driver, 7},
      {"the BCD P command driver", "BCD P", bcd_p.command_driver, 7},
      {"the BCD Q revertive driver", "BCD Q", bcd_q.revertive_driver, 8},
      {"the BCD Q command driver", "BCD Q", bcd_q.command_driver, 8},
  };
}

// The severity is not set here, so it stays as a new Finding has it.
Finding Collision(const wxString& path, int line, const wxString& where,
                  unsigned long device, const Role& winner, const Role& loser) {
  Finding finding;
  finding.file = path;
  finding.line = line;
  finding.code = "device-collision";
  finding.message = where + wxString::Format(": device %lu is both ", device) +
                    winner.name + " and " + loser.name +
                    wxString::Format("; every event of device %lu ", device) +
                    "goes to " + winner.name + ", so " + loser.part +
                    " never changes";
  return finding;
}

// The alarm devices belong to the "txrouter", so their clash is told once
// there rather than on every platform.
void AlarmDevices(const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings) {
  const wxXmlNode* root = file.Root();
  if (!root) return;
  for (const wxXmlNode* router : XmlFile::Elements(root)) {
    if (!FormatTable::SameName(CHAINS, router->GetName(), "txrouter")) {
      continue;
    }
    // An absent attribute counts as its default, so alarm_q="22" without any alarm_p gives 22 on
    // both sides and is reported.
    const unsigned long p =
        NumberText::ReadLenient(router->GetAttribute("alarm_p", "22"));
    const unsigned long q =
        NumberText::ReadLenient(router->GetAttribute("alarm_q", "322"));
    if (p != q) continue;
    const Role alarm_p = {"the alarm P device", "main/reserve P", p, 1};
    const Role alarm_q = {"the alarm Q device", "main/reserve Q", q, 2};
    findings->push_back(Collision(path, router->GetLineNumber(), "<txrouter>",
                                  p, alarm_p, alarm_q));
  }
}

}  // namespace

void ChainCheck::Run(const XmlFile& file, const wxString& path,
                     const ModelLocator& locator,
                     std::vector<Finding>* findings) {
  AlarmDevices(file, path, findings);
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (TxChainConfiguration::RadioNetworkMap::const_iterator network =
           chains->GetRadioNetworksBegin();
       network != chains->GetRadioNetworksEnd(); ++network) {
    for (kxRadioNetwork::PlatformMap::const_iterator platform =
             network->second->GetPlatformsBegin();
         platform != network->second->GetPlatformsEnd(); ++platform) {
      const std::vector<Role> roles = Roles(*platform->second);
      const wxXmlNode* node =
          locator.ChainPlatform(network->first, platform->first);
      const wxString where = wxString::Format("<platform> %lu of network %lu",
                                              platform->first, network->first);
      // The alarm roles at 0 and 1 are not judged against each other here, but still count as
      // earlier roles: with alarm P and the DCS P driver both on 22, later 2 meets earlier 0 and
      // DCS P is the loser.
      for (size_t later = 2; later < roles.size(); ++later) {
        // Two roles that both hold 0 are therefore no collision.
        if (roles[later].device == 0) continue;
        for (size_t earlier = 0; earlier < later; ++earlier) {
          if (roles[earlier].device == roles[later].device &&
              roles[earlier].group != roles[later].group) {
            findings->push_back(
                Collision(path, node ? node->GetLineNumber() : 0, where,
                          roles[later].device, roles[earlier], roles[later]));
            // The first match is the winner, so a role is reported once even when a third one
            // shares its device.
            break;
          }
        }
      }
    }
  }
}

}  // namespace kxtool
