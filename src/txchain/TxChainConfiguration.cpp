/*
 * Turns the chains file of a configuration number into one process-wide map of networks that
 * callers search by id. Loading walks the element tree: a router element supplies three device
 * numbers, and the networks below it receive them and read their own content through
 * kxRadioNetwork::LoadNetwork. Downloading fetches the file but leaves the map empty, so
 * LoadConfiguration with the same number has to follow. Successive loads add up until Clear.
 */
#include "txchain/TxChainConfiguration.h"

#include <memory>

#include <wx/xml/xml.h>

#include "common/ConfigFile.h"
#include "common/FormatRead.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"
#include "txchain/kxRadioNetwork.h"

using kxz::FormatRead;
using kxz::LoadReport;
using namespace kxz::format;
using kxz::XmlRead;

namespace {

const char kPrefix[] = "kxziziziro_chains_";

}  // namespace

TxChainConfiguration* TxChainConfiguration::Get() {
  static TxChainConfiguration instance;
  return &instance;
}

TxChainConfiguration::TxChainConfiguration() {}

TxChainConfiguration::~TxChainConfiguration() { Clear(); }

bool TxChainConfiguration::DownloadConfiguration(unsigned long number) {
  // Runs before the copy is tried, so a failed download leaves the model empty as well.
  Clear();
  return kxz::ConfigFile(kPrefix, number).Download();
}

bool TxChainConfiguration::LoadConfiguration(unsigned long number) {
  const kxz::ConfigFile file(kPrefix, number);
  // Stays alive to the end of the function, so that the reports made while walking the tree fall
  // within its scope.
  const LoadReport::FileScope reports(file.LoadPath());
  wxXmlDocument document;
  if (!file.Parse(&document)) return false;
  const wxXmlNode* root = document.GetRoot();
  // The file's networks join the model only once all are read, so that a
  // load that runs out of memory leaves the model as it was. Until then the
  // guard owns them; merging moves the map's nodes and allocates nothing.
  RadioNetworkMap loaded;
  // Declared after loaded and therefore destroyed before it, while the reference still holds.
  // After a successful merge the map is empty and the loop deletes nothing.
  struct Pending {
    RadioNetworkMap& networks;
    ~Pending() {
      for (auto& entry : networks) delete entry.second;
    }
  } pending{loaded};
  FormatRead::UnknownAttributes(root, chains_root);
  for (wxXmlNode* router = root->GetChildren(); router;
       router = router->GetNext()) {
    if (!FormatRead::Is(router, chains_txrouter)) {
      LoadReport::UnknownElement(router);
      continue;
    }
    FormatRead::UnknownAttributes(router, chains_txrouter);
    const unsigned long alarm_p =
        FormatRead::Lenient(router, chains_txrouter, "alarm_p");
    const unsigned long alarm_q =
        FormatRead::Lenient(router, chains_txrouter, "alarm_q");
    const unsigned long nws =
        FormatRead::Lenient(router, chains_txrouter, "nws");
    for (wxXmlNode* node = router->GetChildren(); node;
         node = node->GetNext()) {
      if (!FormatRead::Is(node, chains_network)) {
        LoadReport::UnknownElement(node);
        continue;
      }
      wxString text;
      unsigned long id = 0;
      // The id is read strictly, unlike the router's devices: a network whose id is refused is
      // left out altogether, with its platforms unread.
      if (!XmlRead::StrictNumber(node, "id", &id, &text)) continue;
      // Looks at networks of earlier loads and at those of this file, which may sit under another
      // router. It also guarantees that the merge finds no id already present and moves every
      // node.
      const bool taken = networks_.count(id) != 0 || loaded.count(id) != 0;
      if (taken) LoadReport::Skip(node, LoadObserver::DUPLICATE, "id", text);
      // A network of a taken id is still read, so that what is wrong inside
      // it is reported too, and then dropped with its platforms.
      std::unique_ptr<kxRadioNetwork> network(new kxRadioNetwork);
      network->LoadNetwork(node, alarm_p, alarm_q, nws);
      if (!taken) {
        // The map takes the pointer before the unique_ptr lets go, so an allocation failure here
        // still destroys the network.
        loaded.emplace(id, network.get());
        network.release();
      }
    }
  }
  LoadReport::Loaded(&document);
  networks_.merge(loaded);
  return true;
}

void TxChainConfiguration::Clear() {
  for (auto& entry : networks_) delete entry.second;
  networks_.clear();
}

TxChainConfiguration::RadioNetworkMap::iterator
TxChainConfiguration::GetRadioNetworksBegin() {
  return networks_.begin();
}

TxChainConfiguration::RadioNetworkMap::const_iterator
TxChainConfiguration::GetRadioNetworksBegin() const {
  return networks_.begin();
}

TxChainConfiguration::RadioNetworkMap::iterator
TxChainConfiguration::GetRadioNetworksEnd() {
  return networks_.end();
}

TxChainConfiguration::RadioNetworkMap::const_iterator
TxChainConfiguration::GetRadioNetworksEnd() const {
  return networks_.end();
}

TxChainConfiguration::RadioNetworkMap::iterator
TxChainConfiguration::FindRadioNetwork(unsigned long id) {
  // Ids are compared as 32-bit numbers: where unsigned long is wider, 4294967303 finds network 7.
  return networks_.find(NumberText::To32(id));
}

TxChainConfiguration::RadioNetworkMap::const_iterator
TxChainConfiguration::FindRadioNetwork(unsigned long id) const {
  return networks_.find(NumberText::To32(id));
}
