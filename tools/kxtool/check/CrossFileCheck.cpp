/*
 * Finds the radio networks and platforms of the chains model that have no counterpart in the
 * switching model. ReadSwitching first takes line numbers from the switching file's tree; Run then
 * compares the two loaded models and uses those lines in its notes. Without the first step Run
 * reports a single note instead of comparing. Run reads both models through their singletons, so
 * they must still hold the configuration that the two files belong to.
 */
#include "check/CrossFileCheck.h"
#include <kxzizizirolib.h>

#include <set>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"

namespace kxtool {

namespace {

Finding At(const wxString& path, const wxXmlNode* node, const char* code,
           const wxString& message) {
  Finding finding;
  finding.file = path;
  finding.line = node ? node->GetLineNumber() : 0;
  finding.code = code;
  finding.message = message;
  return finding;
}

// Unlike Finding::AddNote this takes the file, because the notes here point into the switching
// file while the finding is about the chains file.
void AddNote(Finding* finding, const wxString& file, int line,
             const wxString& message) {
  Finding::Note note;
  note.file = file;
  note.line = line;
  note.message = message;
  finding->notes.push_back(note);
}

}  // namespace

void CrossFileCheck::ReadSwitching(const XmlFile& file, const wxString& path) {
  // Set before the section is looked for, so a switching file without networks still counts as
  // read and Run goes on to compare.
  switching_read_ = true;
  switching_path_ = path;
  const wxXmlNode* networks =
      ModelLocator::Section(SWITCHING, file.Root(), "networks");
  if (!networks) return;
  networks_line_ = networks->GetLineNumber();
  for (const wxXmlNode* network : XmlFile::Elements(networks)) {
    unsigned long id = 0;
    // The first element of an id is the network the model holds.
    if (FormatTable::Is(network, SWITCHING, "networks/network") &&
        NumberText::ReadStrict(network->GetAttribute("id", ""), &id)) {
      network_lines_.insert(std::make_pair(id, network->GetLineNumber()));
    }
  }
}

void CrossFileCheck::Run(const XmlFile& file, const wxString& path,
                         std::vector<Finding>* findings) const {
  const TxChainConfiguration& chains = *TxChainConfiguration::Get();
  if (chains.GetRadioNetworksBegin() == chains.GetRadioNetworksEnd()) return;
  if (!switching_read_) {
    findings->push_back(
        At(path, nullptr, "cross-file-not-checked",
           "networks and platforms are not checked against the switching "
           "file, which did not load"));
    findings->back().severity = Finding::NOTE;
    return;
  }
  // The locator gets the chains tree alone, since the one lookup made through it is for a chains
  // network.
  const ModelLocator locator(nullptr, nullptr, &file);
  const Configuration& config = *Configuration::Get();
  std::set<unsigned long> switching_ids;
  for (Configuration::NetworkMap::const_iterator n = config.GetNetworksBegin();
       n != config.GetNetworksEnd(); ++n) {
    switching_ids.insert(n->first);
  }
  for (TxChainConfiguration::RadioNetworkMap::const_iterator radio =
           chains.GetRadioNetworksBegin();
       radio != chains.GetRadioNetworksEnd(); ++radio) {
    const unsigned long id = radio->first;
    const wxXmlNode* node = locator.ChainNetwork(id);
    const Configuration::NetworkMap::const_iterator network =
        config.FindNetwork(id);
    if (network == config.GetNetworksEnd()) {
      Finding finding =
          At(path, node, "chains-unknown-network",
             wxString::Format("<%s> %lu: the switching file has no network "
                              "%lu, so its platforms watch no platform the "
                              "operators see",
                              node ? node->GetName() : wxString("network"), id,
                              id));
      AddNote(&finding, switching_path_, networks_line_,
              switching_ids.empty()
                  ? wxString("the switching file has no networks")
                  : "the switching file's networks are " +
                        Numbers::Ranges(switching_ids));
      findings->push_back(finding);
      // Without a switching network there are no positions to compare with, so the platforms of
      // this radio network get no findings of their own.
      continue;
    }
    std::set<unsigned long> positions;
    for (Network::PlatformMap::const_iterator p =
             network->second->GetPlatformsBegin();
         p != network->second->GetPlatformsEnd(); ++p) {
      positions.insert(p->first);
    }
    const std::map<unsigned long, int>::const_iterator line =
        network_lines_.find(id);
    // Put together once for the network, since each platform that misses carries the same note.
    const wxString positions_note =
        wxString::Format("network %lu of the switching file ", id) +
        (positions.empty()
             ? wxString("has no platforms")
             : (positions.size() == 1 ? "has a platform at position "
                                      : "has platforms at positions ") +
                   Numbers::Ranges(positions));
    for (kxRadioNetwork::PlatformMap::const_iterator platform =
             radio->second->GetPlatformsBegin();
         platform != radio->second->GetPlatformsEnd(); ++platform) {
      const wxXmlNode* element =
          node ? ModelLocator::ChainPlatform(node, platform->first) : nullptr;
      const bool known = positions.count(platform->first) != 0;
      Finding finding;
      // This case is tested first because a missing id reads as platform 0, which may well exist.
      // With positions 0 and 1 the element is still reported, but without a note; with positions 1
      // and 2 it is reported as watching nothing and gets the note.
      if (element && !element->HasAttribute("id")) {
        finding = At(path, element, "chains-platform-without-id",
                     wxString::Format("<%s> of network %lu has no id and "
                                      "reads as platform 0",
                                      element->GetName(), id) +
                         (known ? wxString(", the platform at position 0")
                                : wxString(", which no platform of the "
                                           "switching network is: it "
                                           "watches nothing")));
      } else if (!known) {
        finding = At(path, element, "chains-unknown-platform",
                     wxString::Format(
                         "<%s> %lu of network %lu: the "
                         "switching network %lu has no "
                         "platform at position %lu, so this "
                         "one watches no platform the "
                         "operators see",
                         element ? element->GetName() : wxString("platform"),
                         platform->first, id, id, platform->first));
      } else {
        continue;
      }
      // The map has no entry when ReadSwitching met no network element whose id reads as this
      // number; the finding then goes out without the note.
      if (!known && line != network_lines_.end()) {
        AddNote(&finding, switching_path_, line->second, positions_note);
      }
      findings->push_back(finding);
    }
  }
}

}  // namespace kxtool
