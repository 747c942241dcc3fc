#include "check/ChainCheck.h"
#include <kxzizizirolib.h>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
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
  // Where the file sets it: the attribute of the last <element> (inside
  // the last <section>, when there is one) of the platform; "" for the
  // alarm devices, which the <txrouter> sets.
  const char* section;
  const char* element;
  const char* attribute;
};

Role Alarm(bool p, unsigned long device) {
  return p ? Role{"the alarm P device",
                  "main/reserve P",
                  device,
                  1,
                  "",
                  "",
                  "alarm_p"}
           : Role{"the alarm Q device",
                  "main/reserve Q",
                  device,
                  2,
                  "",
                  "",
                  "alarm_q"};
}

std::vector<Role> Roles(const kxRadioPlatform& platform) {
  const kxRadioPlatform::txshelf& shelf_p = platform.GetTxShelf(true);
  const kxRadioPlatform::txshelf& shelf_q = platform.GetTxShelf(false);
  const kxRadioPlatform::bcd_co& bcd_p = platform.GetBCD(true);
  const kxRadioPlatform::bcd_co& bcd_q = platform.GetBCD(false);
  // In the order in which a platform looks for the owner of an event.
  return {
      Alarm(true, platform.GetAlarmDevice(true)),
      Alarm(false, platform.GetAlarmDevice(false)),
      {"the DCS P driver", "DCS P", platform.GetDcs(true).driver, 3, "",
       "dcs_p", "driver"},
      {"the DCS Q driver", "DCS Q", platform.GetDcs(false).driver, 4, "",
       "dcs_q", "driver"},
      {"the shelf P revertive driver", "shelf P", shelf_p.driver[0], 5,
       "tx_shelves", "p", "revertive_driver"},
      {"the shelf P command driver", "shelf P", shelf_p.driver[1], 5,
       "tx_shelves", "p", "command_driver"},
      {"the shelf Q revertive driver", "shelf Q", shelf_q.driver[0], 6,
       "tx_shelves", "q", "revertive_driver"},
      {"the shelf Q command driver", "shelf Q", shelf_q.driver[1], 6,
       "tx_shelves", "q", "command_driver"},
      {"the BCD P revertive driver", "BCD P", bcd_p.revertive_driver, 7,
       "bcd_co", "p", "revertive_driver"},
      {"the BCD P command driver", "BCD P", bcd_p.command_driver, 7, "bcd_co",
       "p", "command_driver"},
      {"the BCD Q revertive driver", "BCD Q", bcd_q.revertive_driver, 8,
       "bcd_co", "q", "revertive_driver"},
      {"the BCD Q command driver", "BCD Q", bcd_q.command_driver, 8, "bcd_co",
       "q", "command_driver"},
  };
}

const char kPlatform[] = "txrouter/network/platform/";

// The last child of node that is the element at path; a later element
// replaces what an earlier one set.
const wxXmlNode* LastChild(const wxXmlNode* node, const wxString& path) {
  const wxXmlNode* last = nullptr;
  for (const wxXmlNode* child : XmlFile::Elements(node)) {
    if (FormatTable::Is(child, CHAINS, path)) last = child;
  }
  return last;
}

// The element that gives the platform the role's device: the <txrouter>
// for an alarm device, else the platform's element of the role; the
// platform itself when the file has none.
const wxXmlNode* RoleElement(const wxXmlNode* platform, const Role& role) {
  if (!platform) return nullptr;
  if (!*role.element) {
    const wxXmlNode* network = platform->GetParent();
    return network && network->GetParent() ? network->GetParent() : platform;
  }
  if (*role.section) {
    // Every <section> is read; the last one holding the element wins.
    const wxXmlNode* found = nullptr;
    for (const wxXmlNode* section : XmlFile::Elements(platform)) {
      const wxString path = kPlatform + wxString(role.section);
      if (!FormatTable::Is(section, CHAINS, path)) continue;
      if (const wxXmlNode* element =
              LastChild(section, path + "/" + role.element)) {
        found = element;
      }
    }
    return found ? found : platform;
  }
  const wxXmlNode* element =
      LastChild(platform, kPlatform + wxString(role.element));
  return element ? element : platform;
}

// How the note names the other use: "device 22 is the alarm P device here
// (alarm_p, by default)".
wxString UseHere(const wxXmlNode* element, unsigned long device,
                 const Role& role) {
  const bool written = element && element->HasAttribute(role.attribute);
  return wxString::Format("device %lu is ", device) + role.name + " here (" +
         role.attribute + (written ? ")" : ", by default)");
}

Finding Collision(const wxString& path, const wxString& where,
                  unsigned long device, const Role& winner,
                  const wxXmlNode* winner_element, const Role& loser,
                  const wxXmlNode* loser_element) {
  Finding finding;
  finding.file = path;
  finding.line = loser_element ? loser_element->GetLineNumber() : 0;
  finding.code = "device-collision";
  finding.message = where + wxString::Format(": device %lu is both ", device) +
                    winner.name + " and " + loser.name +
                    wxString::Format("; every event of device %lu ", device) +
                    "goes to " + winner.name + ", so " + loser.part +
                    " never changes";
  if (winner_element && winner_element != loser_element) {
    finding.AddNote(winner_element->GetLineNumber(),
                    UseHere(winner_element, device, winner));
  }
  return finding;
}

// The alarm devices belong to the "txrouter", so their clash is told once
// there rather than on every platform.
void AlarmDevices(const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings) {
  const wxXmlNode* root = file.Root();
  if (!root) return;
  const ElementFormat& format = FormatTable::At(CHAINS, "txrouter");
  for (const wxXmlNode* router : XmlFile::Elements(root)) {
    if (!FileFormat::Matches(format, router)) continue;
    const unsigned long p =
        NumberText::ReadLenient(FormatTable::Value(router, format, "alarm_p"));
    const unsigned long q =
        NumberText::ReadLenient(FormatTable::Value(router, format, "alarm_q"));
    if (p != q) continue;
    findings->push_back(Collision(path, "<txrouter>", p, Alarm(true, p), router,
                                  Alarm(false, q), router));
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
    // The elements are looked for only for a platform with a collision:
    // searching the file for every platform of a large one would cost more
    // than the rest of the check.
    bool network_found = false;
    const wxXmlNode* network_node = nullptr;
    for (kxRadioNetwork::PlatformMap::const_iterator platform =
             network->second->GetPlatformsBegin();
         platform != network->second->GetPlatformsEnd(); ++platform) {
      const std::vector<Role> roles = Roles(*platform->second);
      for (size_t later = 2; later < roles.size(); ++later) {
        if (roles[later].device == 0) continue;
        for (size_t earlier = 0; earlier < later; ++earlier) {
          if (roles[earlier].device == roles[later].device &&
              roles[earlier].group != roles[later].group) {
            if (!network_found) {
              network_node = locator.ChainNetwork(network->first);
              network_found = true;
            }
            const wxXmlNode* node =
                ModelLocator::ChainPlatform(network_node, platform->first);
            const wxString where =
                wxString::Format("<platform> %lu of network %lu",
                                 platform->first, network->first);
            findings->push_back(
                Collision(path, where, roles[later].device, roles[earlier],
                          RoleElement(node, roles[earlier]), roles[later],
                          RoleElement(node, roles[later])));
            break;
          }
        }
      }
    }
  }
}

}  // namespace kxtool
