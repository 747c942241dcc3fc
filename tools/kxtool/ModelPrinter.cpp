#include "ModelPrinter.h"

#include <set>

#include "JsonWriter.h"
#include "Numbers.h"
#include "TextTable.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace kxtool {

namespace {

// The literals of this file are wide: joined to a wxString, a wide one is
// copied, where a narrow one goes through the C library's locale conversion,
// and a display of a large set joins millions of them.

wxString Q(const wxString& text) { return Numbers::Quote(text); }

// As wxString::Format("%lu"), which costs several times more: a display of
// a large set writes hundreds of thousands of numbers.
wxString U(unsigned long number) {
  wchar_t digits[24];
  wchar_t* end = digits + sizeof digits / sizeof digits[0];
  wchar_t* first = end;
  do {
    *--first = static_cast<wchar_t>(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  return wxString(first, static_cast<size_t>(end - first));
}

template <typename Iterator>
wxString SourceList(Iterator begin, Iterator end) {
  wxString text;
  for (Iterator it = begin; it != end; ++it) {
    if (!text.empty()) text += L", ";
    text += it->first + L"=" + U(it->second);
  }
  return text.empty() ? wxString(L"no sources") : text;
}

template <typename Iterator>
wxString NumberList(Iterator begin, Iterator end) {
  wxString text;
  for (Iterator it = begin; it != end; ++it) {
    if (!text.empty()) text += L", ";
    text += U(*it);
  }
  return text;
}

std::set<unsigned long> Positions(const Network::Group& group) {
  std::set<unsigned long> positions;
  for (const Platform* platform : group.platforms) {
    positions.insert(platform->GetPosition());
  }
  return positions;
}

struct MonitorPoint {
  const wchar_t* name;
  const wchar_t* first;
  const wchar_t* second;
  unsigned long (kxRadioPlatform::*number)(bool) const;
  const wxString& (kxRadioPlatform::*driver)() const;
};

const MonitorPoint kMonitors[] = {
    {L"router", L"p", L"q", &kxRadioPlatform::GetMonRouter,
     &kxRadioPlatform::GetMonRouterDriver},
    {L"pre", L"p", L"q", &kxRadioPlatform::GetMonPre,
     &kxRadioPlatform::GetMonPreDriver},
    {L"dist", L"pre", L"post", &kxRadioPlatform::GetMonDist,
     &kxRadioPlatform::GetMonDistDriver},
    {L"post", L"p", L"q", &kxRadioPlatform::GetMonPost,
     &kxRadioPlatform::GetMonPostDriver},
    {L"tx_shelf", L"p", L"q", &kxRadioPlatform::GetMonTxShelf,
     &kxRadioPlatform::GetMonTxShelfDriver},
    {L"coder", L"p", L"q", &kxRadioPlatform::GetMonCoder,
     &kxRadioPlatform::GetMonCoderDriver},
    {L"decoder", L"p", L"q", &kxRadioPlatform::GetMonDecoder,
     &kxRadioPlatform::GetMonDecoderDriver},
    {L"check", L"main", L"alternate", &kxRadioPlatform::GetMonCheck,
     &kxRadioPlatform::GetMonCheckDriver},
};

bool MonitorSet(const kxRadioPlatform& platform, const MonitorPoint& point) {
  return (platform.*point.number)(true) != 0 ||
         (platform.*point.number)(false) != 0 ||
         !(platform.*point.driver)().empty();
}

// --- The tree -------------------------------------------------------------

void SwitchingText(wxString* text) {
  Configuration* config = Configuration::Get();
  *text += wxString::Format(L"  networks (%lu)\n",
                            static_cast<unsigned long>(
                                config->GetNumberOfNetworks()));
  for (Configuration::NetworkMap::const_iterator it =
           config->GetNetworksBegin();
       it != config->GetNetworksEnd(); ++it) {
    const Network* network = it->second;
    *text += L"    network " + U(it->first) + L" " + Q(network->GetName()) +
             (network->IsReadOnly() ? L"  read-only" : L"") +
             (network->ShowOnMvp() ? L"  mvp" : L"") + L"\n";
    for (Network::PlatformMap::const_iterator p = network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      const Platform* platform = p->second;
      *text += L"      platform " + U(p->first) + L" " +
               Q(platform->GetName()) + L"  type " + Q(platform->GetType()) +
               L"\n";
      for (Platform::SwitchMap::const_iterator s = platform->GetSwitchBegin();
           s != platform->GetSwitchEnd(); ++s) {
        const bool found = config->FindSwitch(s->second->GetIndex()) !=
                               config->GetSwitchesEnd() &&
                           config->FindSwitch(s->second->GetIndex())->second ==
                               s->second;
        *text += L"        switch " + Q(s->first) + L"  index " +
                 U(s->second->GetIndex()) + L"  slot " +
                 U(s->second->GetSlot()) +
                 (found ? L"" : L"  (hidden from FindSwitch)") + L"\n";
      }
    }
    for (Network::GroupMap::const_iterator g = network->GetGroupsBegin();
         g != network->GetGroupsEnd(); ++g) {
      const std::set<unsigned long> positions = Positions(g->second);
      *text += L"      group " + Q(g->first) + L"  panel " +
               Q(g->second.panel) + L"  platforms " +
               (positions.empty() ? wxString(L"none")
                                  : NumberList(positions.begin(),
                                               positions.end())) +
               L"\n";
    }
  }

  unsigned long sources = 0;
  for (Configuration::SourceMap::const_iterator s = config->GetSourcesBegin();
       s != config->GetSourcesEnd(); ++s) {
    ++sources;
  }
  *text += L"  sources (" + U(sources) + L")\n";
  for (Configuration::SourceMap::const_iterator s = config->GetSourcesBegin();
       s != config->GetSourcesEnd(); ++s) {
    const Source& source = s->second;
    *text += L"    source " + U(s->first) + L" " + Q(source.GetName()) +
             L"  class " + Q(source.GetClass()) + L"  colour " +
             config->GetSourceColour(static_cast<int>(s->first));
    if (source.GetMonitorsBegin() != source.GetMonitorsEnd()) {
      *text += L"  monitors " +
               SourceList(source.GetMonitorsBegin(), source.GetMonitorsEnd());
    }
    if (source.GetExcludedBegin() != source.GetExcludedEnd()) {
      *text += L"  excluded from networks " +
               NumberList(source.GetExcludedBegin(), source.GetExcludedEnd());
    }
    *text += L"\n";
  }

  unsigned long workstations = 0;
  for (Configuration::WorkstationMap::const_iterator w =
           config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    ++workstations;
  }
  *text += L"  workstations (" + U(workstations) + L")\n";
  for (Configuration::WorkstationMap::const_iterator w =
           config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    const Workstation* workstation = w->second;
    const wxString networks = workstation->GetNetworkString();
    *text += L"    workstation " + U(w->first) + L"  networks " +
             (networks.empty() ? wxString(L"none") : networks) +
             (config->IsWorkstationMaster(w->first) ? L"  master" : L"") +
             (workstation->IsRemote() ? L"  remote" : L"") + L"\n";
    for (Workstation::SourcePlatformMap::const_iterator p =
             workstation->GetSourcePlatformBegin();
         p != workstation->GetSourcePlatformEnd(); ++p) {
      *text += L"      platform " + Q(p->first) + L"  " +
               SourceList(p->second->GetSourceBegin(),
                          p->second->GetSourceEnd()) +
               L"\n";
    }
  }
  *text += L"  master workstations  " +
           (config->GetMasterWorkstationsBegin() ==
                    config->GetMasterWorkstationsEnd()
                ? wxString(L"none")
                : NumberList(config->GetMasterWorkstationsBegin(),
                             config->GetMasterWorkstationsEnd())) +
           L"\n";
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    *text += L"  crash platform  " +
             SourceList(crash->GetSourceBegin(), crash->GetSourceEnd()) + L"\n";
  } else {
    *text += L"  crash platform  none\n";
  }
}

wxString SourceCell(unsigned long source) {
  Configuration* config = Configuration::Get();
  const bool known = config->FindSource(static_cast<unsigned int>(source)) !=
                     config->GetSourcesEnd();
  return U(source) + L" " +
         (known ? config->GetSourceName(static_cast<int>(source))
                : wxString(L"(no such source)"));
}

void McrText(wxString* text) {
  McrConfiguration* mcr = McrConfiguration::Get();
  unsigned long count = 0;
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    ++count;
  }
  *text += L"  platform sources (" + U(count) + L")\n";
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    *text += L"    platform " + U(p->first) + L" " + Q(p->second.GetName()) +
             L"  type " + Q(p->second.GetType()) + L"  " +
             SourceList(p->second.GetSourceBegin(), p->second.GetSourceEnd()) +
             L"\n";
  }
  *text += L"  favourites\n";
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f) {
    wxString list;
    for (unsigned long id : f->second) {
      if (!list.empty()) list += L", ";
      list += U(id) + L" " +
              Q(mcr->GetSourcePlatformName(static_cast<int>(id)));
    }
    *text += L"    network " + U(f->first) + L"  " +
             (list.empty() ? wxString(L"none") : list) + L"\n";
  }
  *text += L"  pages\n";
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p) {
    const SourcePage& page = p->second;
    *text += L"    page " + U(p->first) + L" " + Q(page.name) + L"  colour " +
             Q(page.colour) + L"\n";
    if (page.buttons.empty()) {
      *text += L"      no buttons\n";
      continue;
    }
    std::set<unsigned long> rows;
    std::set<unsigned long> columns;
    for (const SourcePage::ButtonMap::value_type& button : page.buttons) {
      rows.insert(button.first.first);
      columns.insert(button.first.second);
    }
    TextTable grid;
    std::vector<wxString> head(1);
    for (unsigned long column : columns) head.push_back(L"col " + U(column));
    grid.AddRow(head);
    for (unsigned long row : rows) {
      std::vector<wxString> cells(1, L"row " + U(row));
      for (unsigned long column : columns) {
        const SourcePage::ButtonMap::const_iterator button =
            page.buttons.find(std::make_pair(row, column));
        cells.push_back(button == page.buttons.end()
                            ? wxString(L".")
                            : SourceCell(button->second));
      }
      grid.AddRow(cells);
    }
    *text += grid.Format(L"      ");
  }
}

wxString Dcs(const kxRadioPlatform::dcs& dcs) {
  if (dcs.driver == 0) return L"none";
  return L"device " + U(dcs.driver) + L"  input " + U(dcs.input_slot) +
         L"  trigger " + U(dcs.trigger_slot) + L"  countdown " +
         U(dcs.countdown_slot) + L"  ecd " + U(dcs.ecd_slot);
}

wxString Shelf(const kxRadioPlatform::txshelf& shelf) {
  wxString text;
  static const wchar_t* const kGroups[2] = {L"revertive", L"command"};
  for (int group = 0; group < 2; ++group) {
    if (shelf.driver[group] == 0) continue;
    if (!text.empty()) text += L"  ";
    text += wxString(kGroups[group]) + L" device " + U(shelf.driver[group]) +
            L" GPIs " + U(shelf.local_gpi[group]) + L"/" +
            U(shelf.remote_gpi[group]) + L"/" + U(shelf.forced_gpi[group]);
  }
  return text.empty() ? wxString(L"none") : text;
}

wxString Bcd(const kxRadioPlatform::bcd_co& bcd) {
  wxString text;
  if (bcd.revertive_driver != 0) {
    text += L"revertive device " + U(bcd.revertive_driver) + L" q_selected " +
            U(bcd.q_selected_gpi);
  }
  if (bcd.command_driver != 0) {
    if (!text.empty()) text += L"  ";
    text += L"command device " + U(bcd.command_driver) + L" pref_q " +
            U(bcd.prefer_q_gpi) + L" force_p " + U(bcd.force_p_gpi) +
            L" force_q " + U(bcd.force_q_gpi);
  }
  return text.empty() ? wxString(L"none") : text;
}

void ChainsText(wxString* text) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    const kxRadioNetwork* network = n->second;
    *text += L"  radio network " + U(n->first) + L" " +
             Q(network->GetLabel()) + (network->IsSplit() ? L"  split" : L"") +
             L"\n";
    for (auto p = network->GetPlatformsBegin(); p != network->GetPlatformsEnd();
         ++p) {
      const kxRadioPlatform& platform = *p->second;
      *text += L"    platform " + U(p->first) + L"  alarm P device " +
               U(platform.GetAlarmDevice(true)) + L", Q device " +
               U(platform.GetAlarmDevice(false)) + L"  main/reserve slot " +
               U(platform.GetMainReserveSlot()) + L"  nws device " +
               U(platform.GetNwsDevice()) + L"\n";
      *text += L"      dcs P  " + Dcs(platform.GetDcs(true)) + L"\n";
      *text += L"      dcs Q  " + Dcs(platform.GetDcs(false)) + L"\n";
      *text += L"      shelf P  " + Shelf(platform.GetTxShelf(true)) + L"\n";
      *text += L"      shelf Q  " + Shelf(platform.GetTxShelf(false)) + L"\n";
      *text += L"      bcd P  " + Bcd(platform.GetBCD(true)) + L"\n";
      *text += L"      bcd Q  " + Bcd(platform.GetBCD(false)) + L"\n";
      wxString monitoring;
      for (const MonitorPoint& point : kMonitors) {
        if (!MonitorSet(platform, point)) continue;
        if (!monitoring.empty()) monitoring += L", ";
        monitoring += wxString(point.name) + L" " +
                      U((platform.*point.number)(true)) + L"/" +
                      U((platform.*point.number)(false)) + L" " +
                      Q((platform.*point.driver)());
      }
      if (!monitoring.empty()) {
        *text += L"      monitoring  " + monitoring + L"\n";
      }
    }
  }
}

// --- JSON ---------------------------------------------------------------------

template <typename Iterator>
void SourceObject(JsonWriter& json, Iterator begin, Iterator end) {
  json.BeginObject();
  for (Iterator it = begin; it != end; ++it) {
    json.Key(it->first.utf8_str()).Value(it->second);
  }
  json.EndObject();
}

void SwitchingJson(JsonWriter& json) {
  Configuration* config = Configuration::Get();
  json.Key(L"networks").BeginArray();
  for (auto it = config->GetNetworksBegin(); it != config->GetNetworksEnd();
       ++it) {
    const Network* network = it->second;
    json.BeginObject();
    json.Key(L"id").Value(it->first);
    json.Key(L"name").Value(network->GetName());
    json.Key(L"readonly").Value(network->IsReadOnly());
    json.Key(L"mvp").Value(network->ShowOnMvp());
    json.Key(L"platforms").BeginArray();
    for (auto p = network->GetPlatformsBegin(); p != network->GetPlatformsEnd();
         ++p) {
      json.BeginObject();
      json.Key(L"position").Value(p->first);
      json.Key(L"name").Value(p->second->GetName());
      json.Key(L"type").Value(p->second->GetType());
      json.Key(L"switches").BeginArray();
      for (auto s = p->second->GetSwitchBegin(); s != p->second->GetSwitchEnd();
           ++s) {
        const auto found = config->FindSwitch(s->second->GetIndex());
        json.BeginObject();
        json.Key(L"name").Value(s->first);
        json.Key(L"index").Value(static_cast<unsigned long>(s->second->GetIndex()));
        json.Key(L"slot").Value(static_cast<unsigned long>(s->second->GetSlot()));
        json.Key(L"found_by_index")
            .Value(found != config->GetSwitchesEnd() &&
                   found->second == s->second);
        json.EndObject();
      }
      json.EndArray();
      json.EndObject();
    }
    json.EndArray();
    json.Key(L"groups").BeginArray();
    for (auto g = network->GetGroupsBegin(); g != network->GetGroupsEnd(); ++g) {
      json.BeginObject();
      json.Key(L"name").Value(g->first);
      json.Key(L"panel").Value(g->second.panel);
      json.Key(L"platforms").BeginArray();
      for (unsigned long position : Positions(g->second)) json.Value(position);
      json.EndArray();
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key(L"sources").BeginArray();
  for (auto s = config->GetSourcesBegin(); s != config->GetSourcesEnd(); ++s) {
    json.BeginObject();
    json.Key(L"index").Value(s->first);
    json.Key(L"name").Value(s->second.GetName());
    json.Key(L"class").Value(s->second.GetClass());
    json.Key(L"colour").Value(
        config->GetSourceColour(static_cast<int>(s->first)));
    json.Key(L"monitors").BeginObject();
    for (auto m = s->second.GetMonitorsBegin(); m != s->second.GetMonitorsEnd();
         ++m) {
      json.Key(m->first).Value(m->second);
    }
    json.EndObject();
    json.Key(L"excluded_networks").BeginArray();
    for (auto e = s->second.GetExcludedBegin(); e != s->second.GetExcludedEnd();
         ++e) {
      json.Value(*e);
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key(L"master_workstations").BeginArray();
  for (auto m = config->GetMasterWorkstationsBegin();
       m != config->GetMasterWorkstationsEnd(); ++m) {
    json.Value(*m);
  }
  json.EndArray();

  json.Key(L"workstations").BeginArray();
  for (auto w = config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    json.BeginObject();
    json.Key(L"id").Value(w->first);
    json.Key(L"master").Value(config->IsWorkstationMaster(w->first));
    json.Key(L"remote").Value(w->second->IsRemote());
    json.Key(L"networks").BeginArray();
    for (auto n = w->second->GetNetworksBegin();
         n != w->second->GetNetworksEnd(); ++n) {
      json.Value(*n);
    }
    json.EndArray();
    json.Key(L"platforms").BeginArray();
    for (auto p = w->second->GetSourcePlatformBegin();
         p != w->second->GetSourcePlatformEnd(); ++p) {
      json.BeginObject();
      json.Key(L"type").Value(p->first);
      json.Key(L"sources");
      SourceObject(json, p->second->GetSourceBegin(),
                   p->second->GetSourceEnd());
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key(L"crash_platform");
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    SourceObject(json, crash->GetSourceBegin(), crash->GetSourceEnd());
  } else {
    json.Null();
  }
}

void McrJson(JsonWriter& json) {
  McrConfiguration* mcr = McrConfiguration::Get();
  json.Key(L"platform_sources").BeginArray();
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    json.BeginObject();
    json.Key(L"id").Value(p->first);
    json.Key(L"name").Value(p->second.GetName());
    json.Key(L"type").Value(p->second.GetType());
    json.Key(L"sources");
    SourceObject(json, p->second.GetSourceBegin(), p->second.GetSourceEnd());
    json.EndObject();
  }
  json.EndArray();
  json.Key(L"favourites").BeginArray();
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f) {
    json.BeginObject();
    json.Key(L"network").Value(f->first);
    json.Key(L"platforms").BeginArray();
    for (unsigned long id : f->second) json.Value(id);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.Key(L"pages").BeginArray();
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p) {
    json.BeginObject();
    json.Key(L"id").Value(p->first);
    json.Key(L"name").Value(p->second.name);
    json.Key(L"colour").Value(p->second.colour);
    json.Key(L"buttons").BeginArray();
    for (const SourcePage::ButtonMap::value_type& button : p->second.buttons) {
      json.BeginObject();
      json.Key(L"row").Value(button.first.first);
      json.Key(L"col").Value(button.first.second);
      json.Key(L"source").Value(button.second);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

void DcsJson(JsonWriter& json, const kxRadioPlatform::dcs& dcs) {
  json.BeginObject();
  json.Key(L"driver").Value(dcs.driver);
  json.Key(L"input").Value(dcs.input_slot);
  json.Key(L"trigger").Value(dcs.trigger_slot);
  json.Key(L"countdown").Value(dcs.countdown_slot);
  json.Key(L"ecd").Value(dcs.ecd_slot);
  json.EndObject();
}

void ShelfJson(JsonWriter& json, const kxRadioPlatform::txshelf& shelf) {
  json.BeginObject();
  json.Key(L"revertive_driver").Value(shelf.driver[0]);
  json.Key(L"revertive_base").Value(shelf.local_gpi[0]);
  json.Key(L"command_driver").Value(shelf.driver[1]);
  json.Key(L"command_base").Value(shelf.local_gpi[1]);
  json.EndObject();
}

void BcdJson(JsonWriter& json, const kxRadioPlatform::bcd_co& bcd) {
  json.BeginObject();
  json.Key(L"revertive_driver").Value(bcd.revertive_driver);
  json.Key(L"q_selected").Value(bcd.q_selected_gpi);
  json.Key(L"command_driver").Value(bcd.command_driver);
  json.Key(L"pref_q").Value(bcd.prefer_q_gpi);
  json.Key(L"force_p").Value(bcd.force_p_gpi);
  json.Key(L"force_q").Value(bcd.force_q_gpi);
  json.EndObject();
}

void ChainsJson(JsonWriter& json) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  json.Key(L"networks").BeginArray();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    json.BeginObject();
    json.Key(L"id").Value(n->first);
    json.Key(L"label").Value(n->second->GetLabel());
    json.Key(L"split").Value(n->second->IsSplit());
    json.Key(L"platforms").BeginArray();
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      const kxRadioPlatform& platform = *p->second;
      json.BeginObject();
      json.Key(L"id").Value(p->first);
      json.Key(L"alarm_p").Value(platform.GetAlarmDevice(true));
      json.Key(L"alarm_q").Value(platform.GetAlarmDevice(false));
      json.Key(L"nws").Value(platform.GetNwsDevice());
      json.Key(L"mr_selected").Value(platform.GetMainReserveSlot());
      json.Key(L"dcs_p");
      DcsJson(json, platform.GetDcs(true));
      json.Key(L"dcs_q");
      DcsJson(json, platform.GetDcs(false));
      json.Key(L"tx_shelf_p");
      ShelfJson(json, platform.GetTxShelf(true));
      json.Key(L"tx_shelf_q");
      ShelfJson(json, platform.GetTxShelf(false));
      json.Key(L"bcd_p");
      BcdJson(json, platform.GetBCD(true));
      json.Key(L"bcd_q");
      BcdJson(json, platform.GetBCD(false));
      json.Key(L"monitoring").BeginObject();
      for (const MonitorPoint& point : kMonitors) {
        json.Key(point.name).BeginObject();
        json.Key(point.first).Value((platform.*point.number)(true));
        json.Key(point.second).Value((platform.*point.number)(false));
        json.Key(L"driver").Value((platform.*point.driver)());
        json.EndObject();
      }
      json.EndObject();
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

wxString ModelPrinter::Text(unsigned long number, const Files& files) {
  wxString text = L"configuration " + U(number) + L"\n";
  void (*const parts[kFileKinds])(wxString*) = {SwitchingText, McrText,
                                                ChainsText};
  for (int kind = 0; kind < kFileKinds; ++kind) {
    text += wxString(ConfigDirectory::KindName(static_cast<FileKind>(kind))) +
            L"  " + files.path[kind] +
            (files.present[kind] ? L"" : L"  (no such file)") + L"\n";
    if (files.present[kind]) parts[kind](&text);
  }
  return text;
}

wxString ModelPrinter::Json(unsigned long number, const Files& files) {
  JsonWriter json;
  json.BeginObject();
  json.Key(L"configuration").Value(number);
  void (*const parts[kFileKinds])(JsonWriter&) = {SwitchingJson, McrJson,
                                                  ChainsJson};
  for (int kind = 0; kind < kFileKinds; ++kind) {
    json.Key(ConfigDirectory::KindName(static_cast<FileKind>(kind)))
        .BeginObject();
    json.Key(L"file").Value(files.path[kind]);
    json.Key(L"present").Value(files.present[kind]);
    if (files.present[kind]) parts[kind](json);
    json.EndObject();
  }
  json.EndObject();
  return wxString::FromUTF8(json.Text().c_str());
}

}  // namespace kxtool
