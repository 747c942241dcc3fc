#include "ModelPrinter.h"

#include <set>

#include "JsonWriter.h"
#include "Numbers.h"
#include "TextTable.h"
#include "common/FileFormat.h"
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

wxString Q(const wxString& text) { return Numbers::Quote(text); }

wxString U(unsigned long number) { return wxString::Format("%lu", number); }

template <typename Iterator>
wxString SourceList(Iterator begin, Iterator end) {
  wxString text;
  for (Iterator it = begin; it != end; ++it) {
    if (!text.empty()) text += ", ";
    text += it->first + "=" + U(it->second);
  }
  return text.empty() ? wxString("no sources") : text;
}

template <typename Iterator>
wxString NumberList(Iterator begin, Iterator end) {
  wxString text;
  for (Iterator it = begin; it != end; ++it) {
    if (!text.empty()) text += ", ";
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

// The monitoring points as the chains format lists them, which is the order
// of kxRadioPlatform::GetMonitoring; attributes 0 and 1 name the numbers.
const std::vector<const FileFormat::Element*>& MonitorPoints() {
  static const std::vector<const FileFormat::Element*> points =
      FileFormat::Children(
          FileFormat::CHAINS,
          *FileFormat::Find(FileFormat::CHAINS,
                            "txrouter/network/platform/monitoring"));
  return points;
}

bool MonitorSet(const kxRadioPlatform& platform, size_t point) {
  return platform.GetMonitoring(point, true) != 0 ||
         platform.GetMonitoring(point, false) != 0 ||
         !platform.GetMonitoringDriver(point).empty();
}

// --- The tree -------------------------------------------------------------

void SwitchingText(wxString* text) {
  Configuration* config = Configuration::Get();
  *text += wxString::Format("  networks (%lu)\n",
                            static_cast<unsigned long>(
                                config->GetNumberOfNetworks()));
  for (Configuration::NetworkMap::const_iterator it =
           config->GetNetworksBegin();
       it != config->GetNetworksEnd(); ++it) {
    const Network* network = it->second;
    *text += "    network " + U(it->first) + " " + Q(network->GetName()) +
             (network->IsReadOnly() ? "  read-only" : "") +
             (network->ShowOnMvp() ? "  mvp" : "") + "\n";
    for (Network::PlatformMap::const_iterator p = network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      const Platform* platform = p->second;
      *text += "      platform " + U(p->first) + " " +
               Q(platform->GetName()) + "  type " + Q(platform->GetType()) +
               "\n";
      for (Platform::SwitchMap::const_iterator s = platform->GetSwitchBegin();
           s != platform->GetSwitchEnd(); ++s) {
        const bool found = config->FindSwitch(s->second->GetIndex()) !=
                               config->GetSwitchesEnd() &&
                           config->FindSwitch(s->second->GetIndex())->second ==
                               s->second;
        *text += "        switch " + Q(s->first) + "  index " +
                 U(s->second->GetIndex()) + "  slot " +
                 U(s->second->GetSlot()) +
                 (found ? "" : "  (hidden from FindSwitch)") + "\n";
      }
    }
    for (Network::GroupMap::const_iterator g = network->GetGroupsBegin();
         g != network->GetGroupsEnd(); ++g) {
      const std::set<unsigned long> positions = Positions(g->second);
      *text += "      group " + Q(g->first) + "  panel " +
               Q(g->second.panel) + "  platforms " +
               (positions.empty() ? wxString("none")
                                  : NumberList(positions.begin(),
                                               positions.end())) +
               "\n";
    }
  }

  unsigned long sources = 0;
  for (Configuration::SourceMap::const_iterator s = config->GetSourcesBegin();
       s != config->GetSourcesEnd(); ++s) {
    ++sources;
  }
  *text += "  sources (" + U(sources) + ")\n";
  for (Configuration::SourceMap::const_iterator s = config->GetSourcesBegin();
       s != config->GetSourcesEnd(); ++s) {
    const Source& source = s->second;
    *text += "    source " + U(s->first) + " " + Q(source.GetName()) +
             "  class " + Q(source.GetClass()) + "  colour " +
             config->GetSourceColour(static_cast<int>(s->first));
    if (source.GetMonitorsBegin() != source.GetMonitorsEnd()) {
      *text += "  monitors " +
               SourceList(source.GetMonitorsBegin(), source.GetMonitorsEnd());
    }
    if (source.GetExcludedBegin() != source.GetExcludedEnd()) {
      *text += "  excluded from networks " +
               NumberList(source.GetExcludedBegin(), source.GetExcludedEnd());
    }
    *text += "\n";
  }

  unsigned long workstations = 0;
  for (Configuration::WorkstationMap::const_iterator w =
           config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    ++workstations;
  }
  *text += "  workstations (" + U(workstations) + ")\n";
  for (Configuration::WorkstationMap::const_iterator w =
           config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    const Workstation* workstation = w->second;
    const wxString networks = workstation->GetNetworkString();
    *text += "    workstation " + U(w->first) + "  networks " +
             (networks.empty() ? wxString("none") : networks) +
             (config->IsWorkstationMaster(w->first) ? "  master" : "") +
             (workstation->IsRemote() ? "  remote" : "") + "\n";
    for (Workstation::SourcePlatformMap::const_iterator p =
             workstation->GetSourcePlatformBegin();
         p != workstation->GetSourcePlatformEnd(); ++p) {
      *text += "      platform " + Q(p->first) + "  " +
               SourceList(p->second->GetSourceBegin(),
                          p->second->GetSourceEnd()) +
               "\n";
    }
  }
  *text += "  master workstations  " +
           (config->GetMasterWorkstationsBegin() ==
                    config->GetMasterWorkstationsEnd()
                ? wxString("none")
                : NumberList(config->GetMasterWorkstationsBegin(),
                             config->GetMasterWorkstationsEnd())) +
           "\n";
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    *text += "  crash platform  " +
             SourceList(crash->GetSourceBegin(), crash->GetSourceEnd()) + "\n";
  } else {
    *text += "  crash platform  none\n";
  }
}

wxString SourceCell(unsigned long source) {
  Configuration* config = Configuration::Get();
  const bool known = config->FindSource(static_cast<unsigned int>(source)) !=
                     config->GetSourcesEnd();
  return U(source) + " " +
         (known ? config->GetSourceName(static_cast<int>(source))
                : wxString("(no such source)"));
}

void McrText(wxString* text) {
  McrConfiguration* mcr = McrConfiguration::Get();
  unsigned long count = 0;
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    ++count;
  }
  *text += "  platform sources (" + U(count) + ")\n";
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    *text += "    platform " + U(p->first) + " " + Q(p->second.GetName()) +
             "  type " + Q(p->second.GetType()) + "  " +
             SourceList(p->second.GetSourceBegin(), p->second.GetSourceEnd()) +
             "\n";
  }
  *text += "  favourites\n";
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f) {
    wxString list;
    for (unsigned long id : f->second) {
      if (!list.empty()) list += ", ";
      list += U(id) + " " +
              Q(mcr->GetSourcePlatformName(static_cast<int>(id)));
    }
    *text += "    network " + U(f->first) + "  " +
             (list.empty() ? wxString("none") : list) + "\n";
  }
  *text += "  pages\n";
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p) {
    const SourcePage& page = p->second;
    *text += "    page " + U(p->first) + " " + Q(page.name) + "  colour " +
             Q(page.colour) + "\n";
    if (page.buttons.empty()) {
      *text += "      no buttons\n";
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
    for (unsigned long column : columns) head.push_back("col " + U(column));
    grid.AddRow(head);
    for (unsigned long row : rows) {
      std::vector<wxString> cells(1, "row " + U(row));
      for (unsigned long column : columns) {
        const SourcePage::ButtonMap::const_iterator button =
            page.buttons.find(std::make_pair(row, column));
        cells.push_back(button == page.buttons.end()
                            ? wxString(".")
                            : SourceCell(button->second));
      }
      grid.AddRow(cells);
    }
    *text += grid.Format("      ");
  }
}

wxString Dcs(const kxRadioPlatform::dcs& dcs) {
  if (dcs.driver == 0) return "none";
  return "device " + U(dcs.driver) + "  input " + U(dcs.input_slot) +
         "  trigger " + U(dcs.trigger_slot) + "  countdown " +
         U(dcs.countdown_slot) + "  ecd " + U(dcs.ecd_slot);
}

wxString Shelf(const kxRadioPlatform::txshelf& shelf) {
  wxString text;
  static const char* const kGroups[2] = {"revertive", "command"};
  for (int group = 0; group < 2; ++group) {
    if (shelf.driver[group] == 0) continue;
    if (!text.empty()) text += "  ";
    text += wxString(kGroups[group]) + " device " + U(shelf.driver[group]) +
            " GPIs " + U(shelf.local_gpi[group]) + "/" +
            U(shelf.remote_gpi[group]) + "/" + U(shelf.forced_gpi[group]);
  }
  return text.empty() ? wxString("none") : text;
}

wxString Bcd(const kxRadioPlatform::bcd_co& bcd) {
  wxString text;
  if (bcd.revertive_driver != 0) {
    text += "revertive device " + U(bcd.revertive_driver) + " q_selected " +
            U(bcd.q_selected_gpi);
  }
  if (bcd.command_driver != 0) {
    if (!text.empty()) text += "  ";
    text += "command device " + U(bcd.command_driver) + " pref_q " +
            U(bcd.prefer_q_gpi) + " force_p " + U(bcd.force_p_gpi) +
            " force_q " + U(bcd.force_q_gpi);
  }
  return text.empty() ? wxString("none") : text;
}

void ChainsText(wxString* text) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    const kxRadioNetwork* network = n->second;
    *text += "  radio network " + U(n->first) + " " +
             Q(network->GetLabel()) + (network->IsSplit() ? "  split" : "") +
             "\n";
    for (auto p = network->GetPlatformsBegin(); p != network->GetPlatformsEnd();
         ++p) {
      const kxRadioPlatform& platform = *p->second;
      *text += "    platform " + U(p->first) + "  alarm P device " +
               U(platform.GetAlarmDevice(true)) + ", Q device " +
               U(platform.GetAlarmDevice(false)) + "  main/reserve slot " +
               U(platform.GetMainReserveSlot()) + "  nws device " +
               U(platform.GetNwsDevice()) + "\n";
      *text += "      dcs P  " + Dcs(platform.GetDcs(true)) + "\n";
      *text += "      dcs Q  " + Dcs(platform.GetDcs(false)) + "\n";
      *text += "      shelf P  " + Shelf(platform.GetTxShelf(true)) + "\n";
      *text += "      shelf Q  " + Shelf(platform.GetTxShelf(false)) + "\n";
      *text += "      bcd P  " + Bcd(platform.GetBCD(true)) + "\n";
      *text += "      bcd Q  " + Bcd(platform.GetBCD(false)) + "\n";
      wxString monitoring;
      for (size_t point = 0; point < MonitorPoints().size(); ++point) {
        if (!MonitorSet(platform, point)) continue;
        if (!monitoring.empty()) monitoring += ", ";
        monitoring += wxString(MonitorPoints()[point]->name) + " " +
                      U(platform.GetMonitoring(point, true)) + "/" +
                      U(platform.GetMonitoring(point, false)) + " " +
                      Q(platform.GetMonitoringDriver(point));
      }
      if (!monitoring.empty()) {
        *text += "      monitoring  " + monitoring + "\n";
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
  json.Key("networks").BeginArray();
  for (auto it = config->GetNetworksBegin(); it != config->GetNetworksEnd();
       ++it) {
    const Network* network = it->second;
    json.BeginObject();
    json.Key("id").Value(it->first);
    json.Key("name").Value(network->GetName());
    json.Key("readonly").Value(network->IsReadOnly());
    json.Key("mvp").Value(network->ShowOnMvp());
    json.Key("platforms").BeginArray();
    for (auto p = network->GetPlatformsBegin(); p != network->GetPlatformsEnd();
         ++p) {
      json.BeginObject();
      json.Key("position").Value(p->first);
      json.Key("name").Value(p->second->GetName());
      json.Key("type").Value(p->second->GetType());
      json.Key("switches").BeginArray();
      for (auto s = p->second->GetSwitchBegin(); s != p->second->GetSwitchEnd();
           ++s) {
        const auto found = config->FindSwitch(s->second->GetIndex());
        json.BeginObject();
        json.Key("name").Value(s->first);
        json.Key("index").Value(static_cast<unsigned long>(s->second->GetIndex()));
        json.Key("slot").Value(static_cast<unsigned long>(s->second->GetSlot()));
        json.Key("found_by_index")
            .Value(found != config->GetSwitchesEnd() &&
                   found->second == s->second);
        json.EndObject();
      }
      json.EndArray();
      json.EndObject();
    }
    json.EndArray();
    json.Key("groups").BeginArray();
    for (auto g = network->GetGroupsBegin(); g != network->GetGroupsEnd(); ++g) {
      json.BeginObject();
      json.Key("name").Value(g->first);
      json.Key("panel").Value(g->second.panel);
      json.Key("platforms").BeginArray();
      for (unsigned long position : Positions(g->second)) json.Value(position);
      json.EndArray();
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key("sources").BeginArray();
  for (auto s = config->GetSourcesBegin(); s != config->GetSourcesEnd(); ++s) {
    json.BeginObject();
    json.Key("index").Value(s->first);
    json.Key("name").Value(s->second.GetName());
    json.Key("class").Value(s->second.GetClass());
    json.Key("colour").Value(
        config->GetSourceColour(static_cast<int>(s->first)));
    json.Key("monitors").BeginObject();
    for (auto m = s->second.GetMonitorsBegin(); m != s->second.GetMonitorsEnd();
         ++m) {
      json.Key(m->first).Value(m->second);
    }
    json.EndObject();
    json.Key("excluded_networks").BeginArray();
    for (auto e = s->second.GetExcludedBegin(); e != s->second.GetExcludedEnd();
         ++e) {
      json.Value(*e);
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key("master_workstations").BeginArray();
  for (auto m = config->GetMasterWorkstationsBegin();
       m != config->GetMasterWorkstationsEnd(); ++m) {
    json.Value(*m);
  }
  json.EndArray();

  json.Key("workstations").BeginArray();
  for (auto w = config->GetWorkstationsBegin();
       w != config->GetWorkstationsEnd(); ++w) {
    json.BeginObject();
    json.Key("id").Value(w->first);
    json.Key("master").Value(config->IsWorkstationMaster(w->first));
    json.Key("remote").Value(w->second->IsRemote());
    json.Key("networks").BeginArray();
    for (auto n = w->second->GetNetworksBegin();
         n != w->second->GetNetworksEnd(); ++n) {
      json.Value(*n);
    }
    json.EndArray();
    json.Key("platforms").BeginArray();
    for (auto p = w->second->GetSourcePlatformBegin();
         p != w->second->GetSourcePlatformEnd(); ++p) {
      json.BeginObject();
      json.Key("type").Value(p->first);
      json.Key("sources");
      SourceObject(json, p->second->GetSourceBegin(),
                   p->second->GetSourceEnd());
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();

  json.Key("crash_platform");
  if (const SourcePlatform* crash = config->GetCrashPlatform()) {
    SourceObject(json, crash->GetSourceBegin(), crash->GetSourceEnd());
  } else {
    json.Null();
  }
}

void McrJson(JsonWriter& json) {
  McrConfiguration* mcr = McrConfiguration::Get();
  json.Key("platform_sources").BeginArray();
  for (auto p = mcr->GetSourcePlatformBegin(); p != mcr->GetSourcePlatformEnd();
       ++p) {
    json.BeginObject();
    json.Key("id").Value(p->first);
    json.Key("name").Value(p->second.GetName());
    json.Key("type").Value(p->second.GetType());
    json.Key("sources");
    SourceObject(json, p->second.GetSourceBegin(), p->second.GetSourceEnd());
    json.EndObject();
  }
  json.EndArray();
  json.Key("favourites").BeginArray();
  for (auto f = mcr->GetFavouritesBegin(); f != mcr->GetFavouritesEnd(); ++f) {
    json.BeginObject();
    json.Key("network").Value(f->first);
    json.Key("platforms").BeginArray();
    for (unsigned long id : f->second) json.Value(id);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.Key("pages").BeginArray();
  for (auto p = mcr->GetSourcePageBegin(); p != mcr->GetSourcePageEnd(); ++p) {
    json.BeginObject();
    json.Key("id").Value(p->first);
    json.Key("name").Value(p->second.name);
    json.Key("colour").Value(p->second.colour);
    json.Key("buttons").BeginArray();
    for (const SourcePage::ButtonMap::value_type& button : p->second.buttons) {
      json.BeginObject();
      json.Key("row").Value(button.first.first);
      json.Key("col").Value(button.first.second);
      json.Key("source").Value(button.second);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

void DcsJson(JsonWriter& json, const kxRadioPlatform::dcs& dcs) {
  json.BeginObject();
  json.Key("driver").Value(dcs.driver);
  json.Key("input").Value(dcs.input_slot);
  json.Key("trigger").Value(dcs.trigger_slot);
  json.Key("countdown").Value(dcs.countdown_slot);
  json.Key("ecd").Value(dcs.ecd_slot);
  json.EndObject();
}

void ShelfJson(JsonWriter& json, const kxRadioPlatform::txshelf& shelf) {
  json.BeginObject();
  json.Key("revertive_driver").Value(shelf.driver[0]);
  json.Key("revertive_base").Value(shelf.local_gpi[0]);
  json.Key("command_driver").Value(shelf.driver[1]);
  json.Key("command_base").Value(shelf.local_gpi[1]);
  json.EndObject();
}

void BcdJson(JsonWriter& json, const kxRadioPlatform::bcd_co& bcd) {
  json.BeginObject();
  json.Key("revertive_driver").Value(bcd.revertive_driver);
  json.Key("q_selected").Value(bcd.q_selected_gpi);
  json.Key("command_driver").Value(bcd.command_driver);
  json.Key("pref_q").Value(bcd.prefer_q_gpi);
  json.Key("force_p").Value(bcd.force_p_gpi);
  json.Key("force_q").Value(bcd.force_q_gpi);
  json.EndObject();
}

void ChainsJson(JsonWriter& json) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  json.Key("networks").BeginArray();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    json.BeginObject();
    json.Key("id").Value(n->first);
    json.Key("label").Value(n->second->GetLabel());
    json.Key("split").Value(n->second->IsSplit());
    json.Key("platforms").BeginArray();
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      const kxRadioPlatform& platform = *p->second;
      json.BeginObject();
      json.Key("id").Value(p->first);
      json.Key("alarm_p").Value(platform.GetAlarmDevice(true));
      json.Key("alarm_q").Value(platform.GetAlarmDevice(false));
      json.Key("nws").Value(platform.GetNwsDevice());
      json.Key("mr_selected").Value(platform.GetMainReserveSlot());
      json.Key("dcs_p");
      DcsJson(json, platform.GetDcs(true));
      json.Key("dcs_q");
      DcsJson(json, platform.GetDcs(false));
      json.Key("tx_shelf_p");
      ShelfJson(json, platform.GetTxShelf(true));
      json.Key("tx_shelf_q");
      ShelfJson(json, platform.GetTxShelf(false));
      json.Key("bcd_p");
      BcdJson(json, platform.GetBCD(true));
      json.Key("bcd_q");
      BcdJson(json, platform.GetBCD(false));
      json.Key("monitoring").BeginObject();
      for (size_t point = 0; point < MonitorPoints().size(); ++point) {
        const FileFormat::Element& format = *MonitorPoints()[point];
        json.Key(format.name).BeginObject();
        json.Key(format.attributes[0].name)
            .Value(platform.GetMonitoring(point, true));
        json.Key(format.attributes[1].name)
            .Value(platform.GetMonitoring(point, false));
        json.Key("driver").Value(platform.GetMonitoringDriver(point));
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
  wxString text = "configuration " + U(number) + "\n";
  void (*const parts[kFileKinds])(wxString*) = {SwitchingText, McrText,
                                                ChainsText};
  for (int kind = 0; kind < kFileKinds; ++kind) {
    text += wxString(ConfigDirectory::KindName(static_cast<FileKind>(kind))) +
            "  " + files.path[kind] +
            (files.present[kind] ? "" : "  (no such file)") + "\n";
    if (files.present[kind]) parts[kind](&text);
  }
  return text;
}

wxString ModelPrinter::Json(unsigned long number, const Files& files) {
  JsonWriter json;
  json.BeginObject();
  json.Key("configuration").Value(number);
  void (*const parts[kFileKinds])(JsonWriter&) = {SwitchingJson, McrJson,
                                                  ChainsJson};
  for (int kind = 0; kind < kFileKinds; ++kind) {
    json.Key(ConfigDirectory::KindName(static_cast<FileKind>(kind)))
        .BeginObject();
    json.Key("file").Value(files.path[kind]);
    json.Key("present").Value(files.present[kind]);
    if (files.present[kind]) parts[kind](json);
    json.EndObject();
  }
  json.EndObject();
  return wxString::FromUTF8(json.Text().c_str());
}

}  // namespace kxtool
