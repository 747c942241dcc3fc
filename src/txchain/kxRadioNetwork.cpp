/*
 * Loads a radio network and its platforms from XML and gives access to them by id. LoadNetwork
 * builds each platform with the router's three devices, lets it read its own element, and takes it
 * into the map under the id it found there. Handlers pass through to the platforms, which do the
 * registering and posting themselves.
 */
#include "txchain/kxRadioNetwork.h"

#include <memory>

#include <wx/xml/xml.h>

#include "common/FormatRead.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "txchain/kxRadioPlatform.h"

using kxz::FormatRead;
using kxz::LoadReport;
using namespace kxz::format;

kxRadioNetwork::kxRadioNetwork() : split_(false) {}

kxRadioNetwork::~kxRadioNetwork() {
  for (auto& entry : platforms_) delete entry.second;
}

void kxRadioNetwork::LoadNetwork(wxXmlNode* node, unsigned long alarm_p_device,
                                 unsigned long alarm_q_device,
                                 unsigned long nws_device) {
  FormatRead::UnknownAttributes(node, chains_network);
  label_ = FormatRead::Attribute(node, chains_network, "label");
  split_ = FormatRead::Says(node, chains_network, "split");
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, chains_platform)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    // The id is known only after LoadPlatform, so a duplicate is fully read before it is dropped.
    // The unique_ptr then destroys it.
    std::unique_ptr<kxRadioPlatform> platform(
        new kxRadioPlatform(alarm_p_device, alarm_q_device, nws_device));
    platform->LoadPlatform(child);
    const unsigned long id = platform->GetId();
    if (platforms_.count(id) != 0) {
      LoadReport::Skip(child, LoadObserver::DUPLICATE, "id",
                       FormatRead::Attribute(child, chains_platform, "id"));
      continue;
    }
    // Released only once the map holds it: if emplace throws, the unique_ptr still owns the
    // platform.
    platforms_.emplace(id, platform.get());
    platform.release();
  }
}

const wxString& kxRadioNetwork::GetLabel() const { return label_; }

bool kxRadioNetwork::IsSplit() const { return split_; }

kxRadioNetwork::PlatformMap::const_iterator kxRadioNetwork::GetPlatformsBegin()
    const {
  return platforms_.begin();
}

kxRadioNetwork::PlatformMap::const_iterator kxRadioNetwork::GetPlatformsEnd()
    const {
  return platforms_.end();
}

kxRadioNetwork::PlatformMap::const_iterator kxRadioNetwork::FindPlatform(
    unsigned long id) const {
  return platforms_.find(NumberText::To32(id));
}

void kxRadioNetwork::SetPlatformsHandler(wxEvtHandler* handler) {
  // Reaches the platforms held now; one loaded afterwards starts with a null handler.
  for (auto& entry : platforms_) entry.second->SetHandler(handler);
}

void kxRadioNetwork::SetPlatformHandler(const wxString&, wxEvtHandler*) {}
